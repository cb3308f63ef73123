/*
 * Checks how obstacles are cleared from the island's areas and how the cell markers of a separate
 * grid follow its obstacle. Strike hits an area's obstacles one after another; GridUnlocker counts
 * the hits and, with the last one, drops the barrier and shows the area's resources. Area looks
 * the unlocker up on each call, so it stays usable after a relaunch. Several tests launch again to
 * separate what is saved from what the scene supplies.
 */
#include <gmock/gmock.h>

#include "app/launch.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/core/save/save_controller.h"
#include "game/economy/grid/grid_manager.h"
#include "game/economy/grid/grid_object_script.h"
#include "game/economy/grid/grid_unlocker.h"
#include "game/economy/pickups/pickup_item.h"
#include "tests/game/economy/island_fixture.h"

namespace tide {
namespace {

GridData& Area(int index) {
    return FindFirst<GridUnlocker>()->gridsCollection.grids[index];
}

/// Strikes the first obstacle that still stands.
void Strike(TestEngine& game, int area, int hits) {
    for (int hit = 0; hit < hits; ++hit) {
        const auto standing = std::ranges::find_if(Area(area).gridsObjects,
                                                   [](const GridObject& each) { return each.gridObject->IsActive(); });
        standing->gridObject->Get<GridObjectScript>()->OnHit();
        game.RunSeconds(0.2f);
    }
}

TEST(Grid, AnAreaIsArmedOnceAndOpensWithItsLastHit) {
    IslandGame game(PreparedSave{});
    GridUnlocker& unlocker = *FindFirst<GridUnlocker>();
    std::vector<int> progress, cleaned;
    // Progress keeps just the latest report, while cleaned grows with each event and would reveal
    // an area opening twice.
    unlocker.OnGridProgress.Subscribe(&game, [&](int area, int done, int total) { progress = {area, done, total}; });
    unlocker.OnGridCleaned.Subscribe(&game, [&](int area) { cleaned.push_back(area); });
    unlocker.ActivateGrid(1);
    // Repeated checks must not arm the area again. If they did, a hit could count more than once
    // and eleven hits would not read as 11 of 12.
    unlocker.CheckAllGrids();
    unlocker.CheckAllGrids();

    Strike(game, 1, 11);
    EXPECT_THAT(progress, testing::ElementsAre(1, 11, 12));
    EXPECT_TRUE(Area(1).barrier->IsActive());
    EXPECT_FALSE(Area(1).resources.front()->IsActive());
    Strike(game, 1, 1);
    EXPECT_THAT(cleaned, testing::ElementsAre(1));
    EXPECT_EQ(FindAll<PickupItem>().size(), 12u);

    game.Launch();
    EXPECT_FALSE(Area(1).barrier->IsActive());
    EXPECT_FALSE(Area(1).gridsObjects.front().gridObject->IsActive());
    EXPECT_TRUE(Area(1).resources.front()->IsActive());
}

TEST(Grid, AHalfClearedAreaIsArmedAfreshAfterALoad) {
    IslandGame game(PreparedSave{.activeAreas = {0}});
    Strike(game, 0, 5);
    game->saveController->SaveGridsData();
    game.Launch();
    // The five hits are not carried over: the slider is back at 12, not 7, and all twelve have to
    // be struck again.
    EXPECT_EQ(Area(0).gridHealthSlider->Value(), 12);
    Strike(game, 0, 12);
    EXPECT_TRUE(Area(0).gridCleaned);
}

TEST(Grid, TheHeroGoesOnToTheNeighbourOfAClearedObstacleWhereHeStands) {
    IslandGame game(PreparedSave{.openAreas = {0, 3}, .activeAreas = {4}});
    const Object& rock = *Area(4).gridsObjects[0].gridObject;
    const Object& bramble = *Area(4).gridsObjects[1].gridObject;
    // In the reach of both, and nearer the rock.
    game.StandAt((rock.Position() + bramble.Position()) / 2.0f + Vec3(-0.2f, 0, -1.1f), 0.2f);
    const Vec3 place = game->player->object().Position();
    ASSERT_TRUE(game.RunUntil([&] { return !rock.IsActive(); }, 30));
    // The rock is cleared alone, even though the bramble is within reach too.
    EXPECT_EQ(bramble.Get<GridObjectScript>()->destroyIndex, 0);

    EXPECT_TRUE(game.RunUntil([&] { return bramble.Get<GridObjectScript>()->destroyIndex > 0; }, 2));
    // He must turn to the bramble without being moved, so only a tiny drift is allowed.
    EXPECT_LT(Distance(game->player->object().Position(), place), 0.05f);
}

TEST(Grid, ListsInTheFileGiveWayToTheScene) {
    IslandGame game(PreparedSave{});
    // The file lists one area with six obstacles, the scene has eight areas and three obstacles in
    // the first. The scene's counts win, but the unlocked flag is still taken from the file.
    game.OverwriteSave("gridsData.json", R"({"grids":[{"gridUnlocked":true,"gridsObjects":[{},{},{},{},{},{}]}]})");
    game.Launch();
    EXPECT_EQ(FindFirst<GridUnlocker>()->gridsCollection.grids.size(), 8u);
    EXPECT_EQ(Area(0).gridsObjects.size(), 3u);
    EXPECT_FALSE(Area(0).barrier->IsActive());
    EXPECT_TRUE(Area(7).barrier->IsActive());
}

TEST(Grid, CellMarkersFollowALoneObstacleThatGivesDungeonLoot) {
    TestEngine engine;
    ASSERT_TRUE(LaunchGame("Workshop"));
    engine.RunSeconds(1);
    GridManager& grid = *FindFirst<GridManager>();
    EXPECT_EQ(grid.cellMarkers.size(), 25u);
    EXPECT_FALSE(FindAllNamed("BlockedCell(Clone)").empty());
    for (const bool shown : {false, true}) {
        FindNamed("ToggleCells")->Get<Button>()->onClick.Raise();
        EXPECT_EQ(grid.cellMarkers.back()->IsActiveSelf(), shown);
    }

    constexpr int kHits = 200;
    GridObjectScript& rock = *grid.object().GetInChildren<GridObjectScript>();
    rock.lootsType = LootsType::Dungeon;
    rock.levelLoots = {{"Treasure", [](Object&) {}}};
    for (int hit = 0; hit < kHits; ++hit) {
        // Resetting the index keeps the rock standing through all 200 hits.
        rock.destroyIndex = 0;
        rock.OnHit();
        engine.RunSeconds(0.15f);
    }
    // Multiplying first, integer division makes 4400 / 101 into 43, so anything from 17 to 69
    // passes.
    EXPECT_NEAR(FindAllNamed("Treasure(Clone)").size(), 2 * kHits * 11 / 101, 26);

    // One hit short of falling. The grid is generated again only once the rock has gone, so all 25
    // cells come out free.
    rock.destroyIndex = 2;
    rock.OnHit();
    engine.RunSeconds(0.2f);
    grid.GenerateGrid();
    engine.RunFrames();
    EXPECT_EQ(FindAllNamed("FreeCell(Clone)").size(), 25u);
}

}  // namespace
}  // namespace tide
