// Chapter 1: raiders land on the castaway's beach, and sink his ship.

#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/buildings/buildings_manager.h"
#include "game/economy/buildings/buyzone.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/economy/inventory/resource_details_window.h"
#include "game/player/character/player.h"
#include "game/player/character/player_combat.h"
#include "game/player/enemies/enemy_script.h"
#include "game/quests/tutorial/evil_ship_script.h"
#include "game/quests/tutorial/tutorial_script.h"
#include "game/quests/tutorial/tutorial_tasks.h"
#include "game/quests/tutorial/tutorial_widgets.h"

namespace tide {
namespace {

// Plays the six tasks of the raid, from the apples to the burning ship. They share ship_, captain_
// and enemies_: the second task brings the ship, the third lands the captain, LandRaiders fills
// the list that KillGoal empties, and the last task removes captain and ship. Since a task may
// start on a freshly loaded island, SetStageForChapterOne first puts back whatever earlier tasks
// would have left. Camera moves are mostly started without waiting, and fixed pauses keep the
// scenes in step with them.
constexpr std::string_view kLanding = "EnemiesSpawnShip";
constexpr std::string_view kShipID = "008";
constexpr std::string_view kWreckID = "002";

constexpr int kRaiderDamage = 5;
constexpr float kRaiderHealth = 10;
constexpr float kSailSeconds = 5;
constexpr float kNearShip = 5;

// The camera: far back for the ships at sea, and close with a wide lens for the explosion.
constexpr float kSeaDistance = 50;
constexpr float kSeaFarClip = 200;
constexpr float kLandFarClip = 350;
constexpr float kBlastDistance = 15;
constexpr float kBlastFieldOfView = 80;

}  // namespace

Routine TutorialTasks::PickApples() {
    game_.soundManager->PlayMusic("MainIsland");
    // The title runs as a routine of its own whose handle is kept in the tutorial, and the task
    // waits for it here.
    tutorial_.chapterTitle_ = tutorial_.Start(tutorial_.CheckForTutorialParts());
    co_await tutorial_.chapterTitle_;

    // The player stays disabled, without a joystick, until the lines are read; the joystick
    // returns before the movement hint and control after it.
    player_.SetEnabled(false);
    player_.SetControl(false);
    game_.floatingJoystickPanel->SetActive(false);
    tutorial_.ShowHud(false);
    co_await WaitSeconds(1);
    Say(Speaker::Main, "0001");
    co_await WaitSeconds(2);
    Say(Speaker::Main, "0002");
    co_await WaitSeconds(1);
    co_await AwaitTouchAndClear();

    game_.floatingJoystickPanel->SetActive(true);
    ShowWayTo(Spot("AppleTree"));
    co_await tutorial_.MoveHint();
    tutorial_.PlayerActive();
    // Clears triggers that are still pending, so that none of them fires after Idle.
    player_.animator->ResetAllTriggers();
    player_.animator->SetTrigger("Idle");
    ShowTask();
    co_await GatherGoal("apple");

    tutorial_.PlayerInactive();
    co_await Complete("Apples collected");
}

Routine TutorialTasks::HideFromTheShip() {
    game_.soundManager->PlayMusic("EvilShipComing");
    // Must come before the camera call and SailTo, which both dereference ship_.
    BringShip("EvilShip");
    CameraToPoint(&ship_->object());
    SetCameraAngles({60, 0, 0});
    co_await SailTo("EvilShipDestination");

    CameraToPlayer();
    // Undoes the tilt set above and the distance that SailTo set for the sea.
    ResetCamera();
    player_.animator->SetTrigger("Surprised");
    tutorial_.SetDialogText(game_.dialogPanelScript->mainCharacterText, "0003");
    co_await AwaitTouchAndClear();

    // SailTo pulled the far clip in to 200 and ResetCamera does not touch it, so it is pushed out
    // again for the island.
    game_.vCamera->farClip = kLandFarClip;
    ShowWayTo(Spot("Leafs"));
    ShowTask();
    tutorial_.PlayerActive();
    co_await Poll([this] { return player_.hided; });

    tutorial_.PlayerInactive();
    tutorial_.ShowHud(false);
    co_await Complete("Player hided from evil ship");
}

Routine TutorialTasks::FightFirstRaiders() {
    // Does nothing if the captain is still standing from an earlier attempt.
    LandCaptain();
    CameraToPoint(Spot(kLanding));
    Say(Speaker::Evil, "0004");
    co_await WaitSeconds(1);
    Say(Speaker::Evil, "0005");
    co_await WaitSeconds(1);
    Say(Speaker::Soldier, "0006");
    co_await AwaitTouchAndClear();
    // Awaited to the end, so all three raiders are in enemies_ before KillGoal takes its total.
    co_await LandRaiders(3, 1);

    CameraToPlayer();
    Say(Speaker::Main, "0007");
    co_await AwaitTap(0);
    // The first child of the landing place is the post to which the first raider was sent.
    CameraTo(tutorial_.GetTransformChilds(kLanding).front());
    tutorial_.PlayerActive();
    co_await KillGoal();

    tutorial_.PlayerInactive();
    tutorial_.ShowHud(false);
    co_await Complete("Player defeat all enemies");
}

Routine TutorialTasks::EatAnApple() {
    Say(Speaker::Main, "0008");
    co_await AwaitTap();

    ShowTask();
    tutorial_.PlayerInactive();
    // The lesson ends with eating an apple, so the bag must hold one even if the player has used
    // up his own.
    TopUp("Apple", 1);
    // Unlocked and saved before the lesson begins, not at its end, so the bag does not depend on
    // the lesson being finished.
    game_.gameData->inventoryUnlocked = true;
    game_.saveController->SaveGameData();
    tutorial_.CheckForUIobjects();

    Inventory_Container& bag = *game_.inventory_Container;
    co_await TeachOpening(tutorial_.GetObject("Inventory_Button"), bag.object());
    // Whatever opening the bag did to the time scale, the rest of the lesson runs at normal speed.
    Time::SetScale(1);
    co_await TeachTap(SlotOf("Apple"));
    co_await TeachTap(bag.resourceDetailsWindow->eatButton->object());
    bag.object().SetActive(false);

    tutorial_.ShowHud(false);
    co_await Complete("Player ate apples");
}

Routine TutorialTasks::FightMoreRaiders() {
    CameraToPoint(Spot(kLanding));
    Say(Speaker::Evil, "0009");
    co_await WaitSeconds(1);
    Say(Speaker::Soldier, "0010");
    co_await AwaitTap();
    // Five raiders at half a second each take 2.5 seconds to land.
    co_await LandRaiders(5, 0.5f);

    CameraToPlayer();
    Say(Speaker::Main, "0011");
    co_await AwaitTap(0);
    tutorial_.PlayerActive();
    co_await KillGoal();

    tutorial_.PlayerInactive();
    tutorial_.ShowHud(false);
    co_await Complete("Player defeat all enemies");
}

Routine TutorialTasks::LoseTheShip() {
    CameraToPoint(Spot(kLanding));
    Say(Speaker::Soldier, "0012");
    co_await WaitSeconds(1);
    Say(Speaker::Evil, "0013");
    co_await AwaitTap();

    // The puff needs the captain's position, so it comes before he is destroyed. The figure on the
    // ship is then shown in his place, the reverse of LandCaptain.
    game_.PoofEffect(captain_->Position());
    Destroy(captain_.Get());
    ship_->captain->SetActive(true);
    game_.soundManager->SpawnSound();
    CameraToPlayer();
    co_await WaitSeconds(3);

    ShowWayTo(Spot("PlayerShip"));
    ShowTask();
    tutorial_.PlayerActive();
    // Not while the camera is still on its way, or its return would tear the view from the raiders' ship.
    co_await WaitUntil([this, ship = Spot("PlayerShip")->Position()] {
        return Distance(player_.object().Position(), ship) < kNearShip && !player_.playerCombat->cutSceneActive;
    });

    tutorial_.StopPointing();
    player_.SetControl(false);
    co_await WatchTheShipBurn();

    Cinematic("Close");
    // Marked only after the ship has burnt, so a run that is cut short earlier leaves the chapter
    // unpassed.
    tutorial_.tutorialSavedData.tutorialParts.tutorialParts_Datas.front().partPassed = true;
    game_.saveController->SaveBuildingsData();
    co_await Complete("Chapter 1 passed");
}

// Expects ship_ to be present and leaves it destroyed. LoseTheShip has taken control from the
// player beforehand and closes the cinematic frame afterwards.
Routine TutorialTasks::WatchTheShipBurn() {
    VirtualCamera& camera = *game_.vCamera;
    tutorial_.ShowHud(false);
    CameraToPoint(&ship_->object());
    SetCameraAngles({60, 50, 0});
    co_await SailTo("EvilShipExit");
    Say(Speaker::Evil, "0014");
    co_await AwaitTap();

    Cinematic("Cinematic");
    CameraToPoint(ship_->turretGo);
    game_.Start(game_.CameraRotation({60, 50, 0}));
    game_.Start(game_.FOV_Increase(restingDistance_));
    co_await WaitSeconds(1);
    // The shooting runs on the ship itself and is not awaited; the three seconds below give it
    // time to be seen.
    ship_->Start(ship_->TurretShoot());
    co_await WaitSeconds(3);

    game_.Start(game_.CameraRotation({45, 50, 0}));
    // Distance and lens are set outright, so the view cuts to the blast while the angle and the
    // position still glide.
    camera.distance = kBlastDistance;
    camera.fieldOfView = kBlastFieldOfView;
    CameraToPoint(Spot("PlayerShip"));
    co_await WaitSeconds(1);

    game_.soundManager->ShipExplosion();
    camera.farClip = kLandFarClip;
    Instantiate(ship_->explosion, *Spot("PlayerShip"));
    // Swaps the ship for the wreck in the catalogue and refreshes the buildings, so it comes
    // before the wreck is looked up.
    SetShipWrecked(true);
    if (const BuildingObject* wreck = game_.buildingsManager->GetBuilding(kWreckID)) {
        wreck->buildingZone->Get<Buyzone>()->buildingCanvas->SetActive(false);
    }
    tutorial_.PlayerInactive();
    // Set before the trigger, so that the value is in place when the death animation is chosen.
    player_.animator->SetFloat("DieType", 0.5f);
    player_.animator->SetTrigger("Die");
    co_await WaitSeconds(5);

    CameraToPlayer();
    // From here on ship_ tests as empty, so a later start in mid-chapter brings a new ship.
    Destroy(ship_->object());
    game_.Start(game_.CameraRotation({45, 0, 0}));
    game_.Start(game_.FOV_Increase(restingDistance_));
    camera.fieldOfView = game_.cameraManager->normalFOV;
    co_await WaitSeconds(4);
}

/// Puts back what the earlier tasks left standing, on an island that has been loaded since.
void TutorialTasks::SetStageForChapterOne() {
    // Each task of this chapter begins with the ship whole, since only the end of the last one
    // wrecks it.
    SetShipWrecked(false);
    // Task 1 brings the ship in itself. Starting at task 4 on a fresh island, this places the ship
    // at its destination, the next step lands the captain, and the player is held still.
    if (index_ > 1 && !ship_) {
        BringShip("EvilShipDestination");
        game_.soundManager->PlayMusic("EvilShipComing");
    }
    // Needs ship_, so it must follow the step above. Task 2 lands the captain on its own.
    if (index_ > 2) LandCaptain();
    if (index_ > 0) tutorial_.PlayerInactive();
}

void TutorialTasks::BringShip(std::string_view place) {
    ship_ = Instantiate(tutorial_.evilShip, Spot(place)->Position(), Euler(0, 180, 0)).Get<EvilShipScript>();
}

void TutorialTasks::LandCaptain() {
    if (captain_) return;
    // The figure on deck is hidden, so that the captain is not seen twice.
    ship_->captain->SetActive(false);
    captain_ = Instantiate(tutorial_.enemyPrefabs[0], Spot(kLanding)->Position());
}

Routine TutorialTasks::SailTo(std::string place) {
    game_.vCamera->distance = kSeaDistance;
    game_.vCamera->farClip = kSeaFarClip;
    // Both ends of the course are read once at the start. The distance and far clip set above stay
    // after the voyage, and the caller has to put them back.
    co_await Tween(kSailSeconds, [this, from = ship_->object().Position(), to = Spot(place)->Position()](float t) {
        ship_->object().SetPosition(Lerp(from, to, t));
    });
}

Routine TutorialTasks::LandRaiders(int count, float secondsApart) {
    // Each raider goes to the post with his own number, so the landing place needs at least as
    // many children as there are raiders.
    const std::vector<Ref<Object>> posts = tutorial_.GetTransformChilds(kLanding);
    for (int landed = 0; landed < count; ++landed) {
        Object& raider = Instantiate(tutorial_.enemyPrefabs[1], Spot(kLanding)->Position());
        game_.soundManager->SpawnSound();
        game_.PoofEffect(raider.Position());
        // The script sits below the raider's root, while enemies_ keeps the root itself, whose
        // first child KillGoal checks for the enemy tag.
        EnemyScript& bot = *raider.GetInChildren<EnemyScript>();
        bot.taskBot = true;
        bot.damage = kRaiderDamage;
        bot.maxHealth = kRaiderHealth;
        // Called after the fields above, so that it runs with the raider's own damage and health.
        bot.SetBotProperties();
        bot.Move();
        bot.SetDestination(posts[landed]->Position());
        enemies_.emplace_back(raider);
        co_await WaitSeconds(secondsApart);
    }
}

/// A chapter that starts over finds the ship as the last attempt left it.
void TutorialTasks::SetShipWrecked(bool wrecked) {
    BuildingsDataContainer_Scriptable& catalogue = BuildingsDataContainer_Scriptable::Load();
    if (Building_Scriptable* ship = catalogue.GetBuildingByID(kShipID)) {
        // The ship is not for sale in either state: whole, it counts as already built; wrecked, it
        // is neither active nor unlocked.
        ship->buildingActive = false;
        ship->buildingUnlocked = !wrecked;
    }
    if (Building_Scriptable* wreck = catalogue.GetBuildingByID(kWreckID)) wreck->buildingActive = wrecked;
    // Once, after both entries have changed, so the buildings are not refreshed with the ship and
    // its wreck half swapped.
    game_.buildingsManager->SearchAndSetData();
}

}  // namespace tide
