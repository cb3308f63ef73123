/*
 * Plays trips between scenes, item wear, panels and camera moves in a running game and checks what
 * state they leave. A test usually builds its game from a PreparedSave, sets something off through
 * the controller, one of its parts or a button event, and then lets game time pass before it looks
 * at the result. The waits are chosen to fall before, within or after a timed process, so a change
 * to such a duration can upset them. Several tests also demand an empty error log, which catches
 * trouble that the state alone would not show.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/launch.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/data/tags.h"
#include "game/core/interface/ui_button_containers.h"
#include "game/core/interface/widgets.h"
#include "game/core/save/save_system.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/economy/data/building_data.h"
#include "game/player/character/player.h"
#include "game/player/character/player_combat.h"
#include "tests/game/economy/island_fixture.h"
#include "tests/support/test_game.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec3 kFarShore{300, 0, 300};

/// A bare scene whose name gives it a kind. Returns its path.
std::string RegisterBareScene(const std::string& name) {
    Scenes::Register({name, [] {
                          Object::Create("Start", kFarShore).SetTag(tags::kStartPos);
                          Object::Create("ShipSpawnPoint");
                      }});
    // The controller's scene lists take paths, not names, hence the lookup.
    return Scenes::Find(name)->path;
}

// The order of the checks decides, not the order within the name: "Dungeon" stands first in
// Dungeon_EnemyIsland, yet the kind is World. A name that matches nothing gets no kind instead of
// a default one.
TEST(Trips, TheFirstNamePartThatMatchesDecidesTheKind) {
    EXPECT_EQ(KindOfScene("GameScene_Dungeon"), CurrentScene::Dungeon);
    EXPECT_EQ(KindOfScene("Dungeon_EnemyIsland"), CurrentScene::World);
    EXPECT_EQ(KindOfScene("Workshop"), std::nullopt);
}

TEST(Trips, OutAndHomeLeavesOneControllerAndTheStateIntact) {
    TestGame game(PreparedSave{.worn = {"IronSword", "IronAxe"}});
    const Ref<GamePlayController> first = GamePlayController::Find();
    const int objectsAtHome = ObjectCount();
    game->worldScenes = {RegisterBareScene("Bare_EnemyIsland")};
    game->scenesController->GoToWorld();
    game.RunSeconds(2.5f);
    EXPECT_EQ(Scenes::Active().name, "GameScene") << "the bar takes about three seconds";
    game.FinishTrip();
    EXPECT_EQ(game->currentScene, CurrentScene::World);
    EXPECT_LT(Distance(game->player->object().Position(), kFarShore), 0.1f);

    // The exact 40 and 6 expected at home rely on a prepared save that starts without money or
    // iron.
    game->gameData->money += 40;
    game->resourcesData->AddResource("iron", 6);
    game->scenesController->GoToBase();
    game.FinishTrip();

    // Comparing the whole list shows both that there is no second controller and that the one left
    // is the one from before the trip.
    EXPECT_EQ(FindAllWithTag(tags::kGPC), std::vector{&first->object()});
    EXPECT_EQ(game->currentScene, CurrentScene::Base);
    EXPECT_LT(Distance(game->player->object().Position(), FindWithTag(tags::kStartPos)->Position()), 0.5f);
    EXPECT_EQ(game->gameData->money, 40);
    EXPECT_EQ(game->resourcesData->GetResourceAmount("iron"), 6);
    EXPECT_EQ(game->player->equippedMeleeWeapon, game.Owned("IronSword")) << "not the item that the load replaced";
    EXPECT_EQ(game->player->equippedAxe, game.Owned("IronAxe"));
    // Allows a drift of five percent, rounded down: 200 objects at home give a margin of 10, fewer
    // than 20 give none.
    EXPECT_NEAR(ObjectCount(), objectsAtHome, objectsAtHome / 20);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

// Goods taken out of a machine, and what a weapon learns at home, are written only with a later save.
TEST(Trips, WhatWasNotYetWrittenGoesOnTheTripAndComesHomeAgain) {
    // Both kinds of trip run the same steps, each with a save and a game of its own.
    for (const auto trip : {&ScenesController::GoToWorld, &ScenesController::GoToBattleShips}) {
        PreparedSave save{.resources = {{"Wood", 5}}, .ship = "gull", .cannons = {"IronCannon"}};
        IslandGame game(save.WithFinishedIsland());
        game.StandOn("Kiln", "Input", 0.6f);
        game.StandOn("Kiln", "Output", 16);
        const int charcoal = game.Stock("Charcoal");
        // With no charcoal, the later comparisons would pass as 0 against 0 and prove nothing.
        ASSERT_GT(charcoal, 0);
        game.Owned("Default_Melee")->experience = 9;
        // The check for the inventory line below must not meet one that was logged before the
        // trip.
        game.ClearLog();

        (game->scenesController.Get()->*trip)();
        game.FinishTrip();
        EXPECT_EQ(game.Stock("Charcoal"), charcoal);
        EXPECT_EQ(game.Owned("Default_Melee")->experience, 9);
        // Reading the inventory again here would replace the unsaved charcoal and experience with
        // the older record.
        EXPECT_FALSE(game.Logged("✅ Inventory Loaded"));

        game->scenesController->GoToBase();
        game.FinishTrip();
        EXPECT_EQ(game.Stock("Charcoal"), charcoal);
        EXPECT_EQ(game.Owned("Default_Melee")->experience, 9);
        EXPECT_THAT(game.Errors(), IsEmpty());
    }
}

// A game started straight into a trip's scene, as a developer does, has its hero and its saved records there.
TEST(Trips, AGameThatStartsOnATripReadsTheSavesThere) {
    for (const char* scene : {"EnemyIsland_1", "Dungeon_1", "SeaScenes_1"}) {
        TestGame game;
        // The records must be in place before LaunchGame, as the started scene is expected to read
        // them.
        PreparedSave{.resources = {{"Wood", 7}}, .ship = "gull", .cannons = {"IronCannon"}}.Write();
        ASSERT_TRUE(LaunchGame(scene));
        game.RunSeconds(1);
        ASSERT_TRUE(GamePlayController::Find()) << scene;
        EXPECT_EQ(game->resourcesData->GetResourceAmount("Wood"), 7) << scene;
        EXPECT_TRUE(game->player) << scene;
        EXPECT_THAT(game.Errors(), IsEmpty()) << scene;
    }
}

TEST(Trips, BuildingsAreWrittenFromTheFarEndOfATrip) {
    TestGame game(PreparedSave{});
    Building_Scriptable& building = BuildingsDataContainer_Scriptable::Load().buildingsData.back();
    // Flips the flag in memory and keeps the old value. The reference shows the building as it is
    // after the trip, so a reload that brought back the old flag would fail the last check.
    const bool wasOnSale = std::exchange(building.buildingActive, !building.buildingActive);
    game->worldScenes = {RegisterBareScene("Bare_EnemyIsland")};
    game.RaidAndReturn();
    EXPECT_NE(building.buildingActive, wasOnSale);
}

TEST(Trips, WhatBeginsBehindTheLoadingWindowDoesNotSpoilTheNextScene) {
    TestGame game(PreparedSave{.ship = "gull"});
    game->scenesController->GoToBattleShips();
    game.RunSeconds(2);
    // Starts while the loading window is still up. Such a visit ends by turning the camera back to
    // the hero, so the three seconds after arrival give a surviving one time to take the camera
    // from the battle group.
    game->Start(game->CameraTransfer(game->player->object()));
    game.FinishTrip();
    game.RunSeconds(3);
    EXPECT_EQ(game->vCamera->follow.Get(), &game->cameraManager->battleTargetGroup->object());
    game->scenesController->GoToBase();
    game.FinishTrip();

    // The hero is already at home, so this loads the home scene anew. The deadly hit lands during
    // loading, and the wait after arrival gives a late death or its dialog time to appear.
    game->scenesController->GoToBase();
    game.RunSeconds(2.5f);
    game->player->HitDamage(10'000);
    game.FinishTrip();
    game.RunSeconds(3);
    EXPECT_TRUE(game->player->alive);
    EXPECT_FALSE(game->baseDialog->IsActive());
}

// The trip fails without leaving the base, and ElementsAre demands that the missing scene be the
// only error.
TEST(Trips, ALevelWithoutASceneLeavesThePlayerAtHome) {
    TestGame game(PreparedSave{.worldLevel = 99});
    game->scenesController->GoToWorld();
    game.FinishTrip();
    EXPECT_EQ(game->currentScene, CurrentScene::Base);
    EXPECT_THAT(game.Errors(), ElementsAre("[LoadingScreen] Scene path not found for: World"));
}

TEST(Trips, ComingHomeFromTheSeaRestoresTheHeroAndTheButtonsThatWereShown) {
    TestGame game(PreparedSave{.ship = "gull"});
    Object& unlocked = game->object().AddChild("Unlocked");
    Object& locked = game->object().AddChild("Locked");
    locked.SetActive(false);
    // One button is shown and one hidden before the trip. Simply switching all buttons on at home
    // would wrongly reveal the second, so the earlier state has to be remembered.
    game->uIButtonData->uIButtonDatas = {{"Inventory", unlocked}, {"ShipManager", locked}};
    // The list was replaced by hand, so the cache has to be rebuilt to match it.
    game->uIButtonData->RebuildCache();
    game->seaScenes = {RegisterBareScene("Bare_SeaScene")};

    game->scenesController->GoToBattleShips();
    game.FinishTrip();
    EXPECT_FALSE(unlocked.IsActive());
    EXPECT_FALSE(game->player->object().IsActive());

    game->scenesController->GoToBase();
    game.FinishTrip();
    EXPECT_TRUE(unlocked.IsActive());
    EXPECT_FALSE(locked.IsActive());
    EXPECT_TRUE(game->player->object().IsActive());
}

// The sword's slot falls back to the starter club, while the pistol has no spare and leaves its
// slot empty.
TEST(Durability, ABrokenItemGivesWayToASpareOrLeavesItsSlotEmpty) {
    TestGame game(PreparedSave{.worn = {"IronSword", "Pistol"}});
    const ItemPtr club = game.Owned("Default_Melee");
    game->DecreaseItemDurability(club, 1000);
    EXPECT_EQ(club->durability, 100) << "starter items never wear";

    game->DecreaseItemDurability(game->player->equippedMeleeWeapon, 1000);
    game->DecreaseItemDurability(game->player->equippedGun, 1000);
    EXPECT_EQ(game->player->equippedMeleeWeapon, club);
    EXPECT_FALSE(game->player->HasEquippedGun());
    // Reads the stored record, not the one in memory: breaking an item must save the inventory
    // without being asked.
    const InventoryData saved = SaveSystem::LoadInventoryData();
    ASSERT_EQ(saved.itemInstances.size(), 2u);
    EXPECT_TRUE(saved.itemInstances[0]->isEquipped);

    // Two items broke in a row, and the popup names the later one.
    EXPECT_EQ(game->brokenItemPopup->weaponNameText->text, "Pistol");
    game->brokenItemPopup->okButton->onClick.Raise();
    EXPECT_FALSE(game->brokenItemPopup->root->IsActive());
}

TEST(ControllerPanels, ATaskRewardWaitsForItsClaim) {
    TestGame game(PreparedSave{});
    const RoutineHandle bonus = game->Start(game->ShowTaskCompleteCoroutine(false, 0, {}, 3));
    game.RunSeconds(5);
    // Five seconds have passed and the routine still waits, so only the claim ends it.
    EXPECT_TRUE(bonus.IsRunning());
    EXPECT_FALSE(game->bonusItemIcon->object().IsActive());
    game->claimButton->onClick.Raise();
    game.RunFrames(2);
    // Both must be over: the routine and the panel it showed.
    EXPECT_FALSE(bonus.IsRunning() || game->taskCompletedPanel->IsActive());

    game->Start(game->ShowTaskCompleteCoroutine(true, 25, {}, 3));
    game.RunFrames(2);
    EXPECT_TRUE(game->bonusItemIcon->object().IsActive());
    EXPECT_EQ(game->bonusItemCountText->text, "+25");
}

// The second cooldown starts 0.9 seconds into the first. One second later it is half done, 1 of 2
// seconds, and still visible; a first one left running would have ended after 0.1 seconds and
// could have hidden it. After 2.3 seconds it is gone.
TEST(ControllerPanels, ARestartedCooldownReplacesTheRunningOne) {
    TestGame game(PreparedSave{});
    game->StartCooldownFill(1);
    game.RunSeconds(0.9f);
    game->StartCooldownFill(2);
    game.RunSeconds(1);
    EXPECT_NEAR(game->attackCooldown->fillAmount, 0.5f, 0.05f);
    EXPECT_EQ(game->attackCooldownCanvasGroup->alpha, 1);
    game.RunSeconds(1.3f);
    EXPECT_EQ(game->attackCooldownCanvasGroup->alpha, 0);
}

// Members are initialised in the order they are declared: the game must come first, as the others
// refer into it, and the hero before the target, which is placed 10 units from him.
class CameraRig : public testing::Test {
protected:
    TestGame game{PreparedSave{}};
    Object& hero = game->player->object();
    Object& target = Object::Create("Target", hero.Position() + Vec3(10, 0, 0));
    VistarigCameraManager& manager = *game->cameraManager;
    VirtualCamera& camera = *game->vCamera;
};

TEST_F(CameraRig, AVisitPausesCombatAndComesBackEvenIfItsTargetDies) {
    game->Start(game->CameraTransfer(target));
    game.RunSeconds(1.5f);
    EXPECT_EQ(camera.follow, &target);
    EXPECT_TRUE(game->player->playerCombat->cutSceneActive);
    // Dies while the camera is on it, so the way back must not depend on the target.
    Destroy(target);
    game.RunSeconds(1.7f);
    EXPECT_EQ(camera.follow, &hero);
    EXPECT_FALSE(game->player->playerCombat->cutSceneActive);
}

TEST_F(CameraRig, TheExitFromBattleEndsThoughItIsAskedForOnEveryStep) {
    game->player->playerCombat->SetEnabled(false);
    manager.useManualBattleFOVMapping = true;
    manager.FocusOnPlayerAndEnemy(&hero, &target, 2, 2, 3, 2);
    game.RunSeconds(3);
    EXPECT_NEAR(camera.fieldOfView, 56, 0.05f);
    EXPECT_GT(camera.noiseAmplitude, 0);

    // The condition asks for the exit each time it is evaluated. If every request began the exit
    // afresh, it would never finish within the 0.6 seconds.
    EXPECT_TRUE(game.RunUntil(
        [&] {
            manager.ExitBattleIfAny();
            return !manager.IsBattleCameraActive();
        },
        0.6f));
    EXPECT_EQ(camera.follow, &hero);
    EXPECT_EQ(camera.noiseAmplitude, 0);
}

TEST_F(CameraRig, ANewTargetCancelsAnExitInProgress) {
    game->player->playerCombat->SetEnabled(false);
    manager.FocusOnPlayerAndEnemy(&hero, &target, 2, 2, 3, 2);
    manager.ExitBattleIfAny();
    // Long enough for the exit to be under way, but not over.
    game.RunSeconds(0.2f);
    manager.FocusOnPlayerAndEnemy(&hero, &target, 2, 2, 3, 2);
    game.RunSeconds(1);
    EXPECT_TRUE(manager.IsBattleCameraActive());
    // The second member has its full weight again, so the cancelled exit has not left it faded.
    EXPECT_EQ(manager.battleTargetGroup->members[1].weight, 2);
}

// The test never closes the bag, so the trip itself has to leave the time scale at 1.
TEST(Trips, OneThatBeginsOverTheOpenBagArrivesWithTimeRunning) {
    TestGame game(PreparedSave{});
    game->OpenInventory();
    game->scenesController->GoToDungeon();
    game.FinishTrip();
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace tide
