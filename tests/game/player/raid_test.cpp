/*
 * Plays raids on enemy islands in a complete game: the hero travels out, targets are destroyed or
 * struck down, and the result is read from panels, stores and relaunched saves. Travel changes
 * scene and finishes the trip, after which RazeIsland and FellIsland ask the scene's
 * EnemyIslandScript what is left. The game acts only while the test runs frames or seconds, so
 * calls made without a run between them fall in the same frame. Two further tests cover the attack
 * panel's prices and whether targets can be reached on foot.
 */
#include <gtest/gtest.h>

#include "content/prefabs/combat/enemies.h"
#include "content/prefabs/pickups/drops.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/data/game_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/data/tags.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/player/character/player.h"
#include "game/player/enemies/enemy_type.h"
#include "game/player/fixtures/wall_script.h"
#include "game/player/progression/experience_controller.h"
#include "game/player/runs/collected_at_scene.h"
#include "game/player/runs/enemy_island_script.h"
#include "game/player/runs/run_panels.h"
#include "game/quests/chain/quest_manager.h"
#include "tests/support/test_game.h"

namespace tide {
namespace {

// The trip comes as a pointer to a member function, so one helper serves both directions. It
// returns after FinishTrip, so a caller can look up objects of the new scene straight away.
void Travel(TestGame& game, void (ScenesController::*trip)()) {
    ((*game->scenesController).*trip)();
    game.FinishTrip();
}

// Puts a single drop holding the given count at the hero's own position, then lets one second pass
// for him to collect it.
void Drop(TestGame& game, const char* item, int count) {
    Instantiate(LootPrefab(item, count), game->player->object().Position());
    game.RunSeconds(1);
}

// Removes targets without a blow, along with the whole object tree each belongs to. The spared
// object is compared with the target itself, so passing its root would spare nothing.
void RazeIsland(const Object* spared = nullptr) {
    for (Object* target : FindFirst<EnemyIslandScript>()->TargetsLeft()) {
        if (target != spared) Destroy(target->Root());
    }
}

/// Strikes each down as a blow would, so that it falls and is taken away seconds later.
void FellIsland(const Object* spared = nullptr) {
    for (Object* target : FindFirst<EnemyIslandScript>()->TargetsLeft()) {
        if (target != spared) DealDamage(*target, 1'000'000);
    }
}

// Raises the event directly, without a pointer press, so what covers the button or whether it is
// interactable plays no part here.
void Click(Object& panel, std::string_view button) {
    panel.FindDescendant(button)->Get<Button>()->onClick.Raise();
}

TEST(Raid, IsClearedOnceWhenAllThatItBeganWithIsGone) {
    TestGame game(PreparedSave{.level = 8, .worldLevel = 2});
    int reports = 0;
    QuestManager::OnSceneRunCompleted().Subscribe(
        &game, [&](SceneTarget target, bool won) { reports += target == SceneTarget::EnemyIsland && won; });
    // A reference to the live value, so it can be set to zero and read again in each run.
    int& experience = game->experienceController->experienceData.currentExperience;

    // The count of reports must equal the run number, 1 and then 2: each clear reports once, and a
    // second visit can be cleared anew.
    for (int run = 1; run <= 2; ++run) {
        Travel(game, &ScenesController::GoToWorld);
        Object* sniper = FindNamed("Sniper")->Children().front();
        // Even with the hidden tag the sniper still counts: he is the only target left, and the
        // island must stay uncleared for three seconds.
        sniper->SetTag(tags::kHidden);
        RazeIsland(sniper);
        game.RunSeconds(3);
        EXPECT_FALSE(game->islandCleared->IsActive());

        experience = 0;
        // This brawler arrives after the raid began and is still standing when the panel opens, so
        // newcomers do not hold up the clear.
        Place(EnemyPrefab(Foe::Brawler), sniper->Position());
        Destroy(sniper->Root());
        game.RunSeconds(4);
        ASSERT_TRUE(game->islandCleared->IsActive());
        const auto& panel = *game->islandCleared->Get<IslandScript>();
        EXPECT_EQ(panel.experienceCount->text, "+120");
        EXPECT_EQ(panel.scrollsCount->text, "+3");
        EXPECT_EQ(experience, 120);
        EXPECT_EQ(reports, run);
        Travel(game, &ScenesController::GoToBase);
    }
}

// The count on the display and the clear check go by one rule, so the run is decided once: by the last target's
// fall, or by the hero's if that comes first.
TEST(Raid, IsDecidedByWhicheverFallsFirstTheLastTargetOrTheHero) {
    TestGame game(PreparedSave{.level = 8});
    int reports = 0;
    QuestManager::OnSceneRunCompleted().Subscribe(&game, [&](SceneTarget, bool won) { reports += won; });
    const auto decided = [&] { return game->islandCleared->IsActive() || game->worldFailedPanel->IsActive(); };

    Travel(game, &ScenesController::GoToWorld);
    FellIsland();
    // Two frames are enough although the fallen are taken away only seconds later: the clear goes
    // by the fall, not by the removal.
    game.RunFrames(2);
    EXPECT_TRUE(game->islandCleared->IsActive());
    EXPECT_EQ(reports, 1);
    game->player->HitDamage(1'000'000);
    game.RunSeconds(5);
    EXPECT_FALSE(game->worldFailedPanel->IsActive()) << "a fall after the clear does not take it back";
    EXPECT_EQ(reports, 1);
    game->baseDialog->SetActive(false);
    Travel(game, &ScenesController::GoToBase);

    Travel(game, &ScenesController::GoToWorld);
    const Object* last = FindFirst<EnemyIslandScript>()->TargetsLeft().back();
    // No frame runs between these three calls, so only the order of the blows puts the hero's fall
    // before the last target's.
    FellIsland(last);
    game->player->HitDamage(1'000'000);
    FellIsland();
    ASSERT_TRUE(game.RunUntil(decided, 10));
    game.RunSeconds(5);
    EXPECT_TRUE(game->worldFailedPanel->IsActive());
    EXPECT_FALSE(game->islandCleared->IsActive()) << "nor does a clear after his fall";
    EXPECT_EQ(reports, 1);
}

TEST(Raid, KeepsItsHaulApartUntilItIsClaimedAndForgetsAnAbandonedOne) {
    TestGame game(PreparedSave{});
    Travel(game, &ScenesController::GoToWorld);
    // This gold is never claimed. It must be missing from the totals at the end of the test.
    Drop(game, "Gold", 1);
    Travel(game, &ScenesController::GoToBase);

    Travel(game, &ScenesController::GoToWorld);
    for (const char* item : {"Ammo", "Ammo", "Iron", "Stone"}) Drop(game, item, 3);
    EXPECT_EQ(game->collectedAtScene->ammo, 20);
    // During the raid the ammo shows only in the run's own count, while the store stays at 0 until
    // the claim.
    EXPECT_EQ(game->resourcesData->GetResourceAmount("ammo"), 0);

    RazeIsland();
    game.RunSeconds(2);
    Click(*game->islandCleared, "Continue");
    ASSERT_TRUE(game.RunUntil([&] { return game->worldPassedPanel->IsActive(); }));
    Click(*game->worldPassedPanel, "Claim");
    game.FinishTrip();

    // The relaunch makes the checks below read what was saved rather than what was still in
    // memory.
    game.Launch();
    EXPECT_EQ(game->gameData->currentWorldLevel, 1);
    // The first entry names its type, because a list of bare braces would give the loop nothing to
    // deduce from.
    for (const auto& [name, amount] : {std::pair{"ammo", 20}, {"iron", 1}, {"stone", 0}, {"gold", 0}}) {
        EXPECT_EQ(game->resourcesData->GetResourceAmount(name), amount) << name;
    }
}

TEST(Raid, RaisesTheWorldLevelOnlyForAWinBelowTheCap) {
    TestGame game(PreparedSave{.worldLevel = 1});
    Travel(game, &ScenesController::GoToWorld);
    struct Case {
        bool passed;
        int level;
        const char* text;
    };
    // Starting at level 1, a loss leaves 1, a win gives 2 and a second win stays at 2, which is
    // the cap.
    for (const Case& run : {Case{false, 1, "WORLD FAILED!"}, {true, 2, "WORLD PASSED!"}, {true, 2, "WORLD PASSED!"}}) {
        game->worldPassedPanel->SetActive(false);
        game->Start(game->WorldPassed(run.passed));
        // Together the two runs bracket the delay: the panel must open between 1.9 and 2.1 seconds
        // after the start.
        game.RunSeconds(1.9f);
        EXPECT_FALSE(game->worldPassedPanel->IsActive());
        game.RunSeconds(0.2f);
        EXPECT_TRUE(game->worldPassedPanel->IsActive());
        EXPECT_EQ(game->worldPassedPanel->Get<WorldPassedScript>()->passedText->text, run.text);
        EXPECT_EQ(game->gameData->currentWorldLevel, run.level);
    }
}

TEST(AttackPanel, AsksMoreAtEachWorldLevelAndTakesJustThat) {
    TestGame game(PreparedSave{.resources = {{"Iron", 6}, {"Wood", 9}}, .worldLevel = 2});
    AttackPanel& panel = *FindFirst<AttackPanel>(Among::All);
    // At world level 2 both prices are 2 above these defaults: iron 5 becomes 7 and wood 3 becomes
    // 5, so 9 wood leaves 4.
    panel.defaultiron = 5;
    panel.defaultwood = 3;
    panel.object().SetActive(true);
    EXPECT_EQ(panel.currentWorldLevel->text, "WORLD 2");
    EXPECT_EQ(panel.requieredIron->text, "7");
    EXPECT_FALSE(panel.attackButton->interactable);

    // The panel is closed and opened again around the gain, so that it judges the new stock of 7
    // iron as it is shown.
    panel.object().SetActive(false);
    game->resourcesData->AddResourceAmount("iron", 1);
    panel.object().SetActive(true);
    EXPECT_TRUE(panel.attackButton->interactable);
    panel.MaterialsSpend();
    EXPECT_EQ(game->resourcesData->GetResourceAmount("iron"), 0);
    EXPECT_EQ(game->resourcesData->GetResourceAmount("wood"), 4);
}

// Moving a prop can shut a crate in, and an island with a target out of reach can never be cleared.
TEST(Trips, EveryTargetCanBeWalkedUpToOnceTheWallsAreDown) {
    TestGame game(PreparedSave{});
    for (const char* scene : {"EnemyIsland_1", "EnemyIsland_2", "EnemyIsland_3", "Dungeon_1"}) {
        Scenes::Load(scene);
        game.RunFrames(3);
        for (Object* wall : FindAllNamed("Wall")) {
            // Other objects may share the name, so only walls that carry the script are taken
            // down.
            if (wall->Get<WallScript>()) Destroy(wall);
        }
        game.RunFrames(2);

        std::vector<Object*> goals = FindAllWithTag(tags::kEnemy);
        // Hidden snipers are targets too, so they have to be reachable like the tagged enemies.
        for (Object* sniper : FindAllWithTag(tags::kHidden)) goals.push_back(sniper);
        goals.push_back(FindWithTag(tags::kPortal));
        for (Object* goal : goals) {
            const NavPath path = NavMesh::FindPath(game->player->object().Position(), goal->Position());
            // This must stop the test, since taking the last corner of an empty path is undefined.
            ASSERT_FALSE(path.corners.empty()) << scene << ": " << goal->Root().Name();
            const Vec3 hand = path.corners.back() + kUp * 0.5f;
            // Measured to the nearest point of the collider rather than to the centre, so a bulky
            // target does not fail merely for its size.
            EXPECT_LT(Distance(goal->Get<Collider>()->ClosestPoint(hand), hand), 0.9f)
                << scene << ": " << goal->Root().Name() << " at z = " << goal->Position().z;
        }
    }
    EXPECT_TRUE(game.Errors().empty());
}

}  // namespace
}  // namespace tide
