// The controller's start-up, and the check that follows every scene load.

#include "game/core/controller/game_play_controller.h"

#include <array>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/data/tags.h"
#include "game/core/interface/ui_button_containers.h"
#include "game/core/save/save_controller.h"
#include "game/core/scenes/loading_screen.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/buildings/buildings_manager.h"
#include "game/player/character/player.h"
#include "game/player/display/weapon_ui_controller.h"
#include "game/sea/battle/ship_battle_ui_controller.h"
#include "game/sea/ships/ship_controller.h"

namespace tide {
namespace {

// EnterSeaBattle hides these, and EnterHomeIsland brings back those that were showing.
constexpr std::array<std::string_view, 4> kLandButtons{"Inventory", "Perks", "Experience", "ShipManager"};

}  // namespace

GamePlayController* GamePlayController::Find() {
    return FindWithTag<GamePlayController>(tags::kGPC);
}

void GamePlayController::OnStart() {
    Scenes::OnLoaded().Subscribe(this, &GamePlayController::CheckTheScene);
    if (weaponUIController) weaponUIController->Initiliaze();
    // This precedes the first scene check, which can already ask for the player's properties or
    // the equipped ship.
    InitializeInventory();
    // The load that brought this controller was over before it could subscribe.
    CheckTheScene(Scenes::Active());
}

void GamePlayController::OnDisable() {
    Scenes::OnLoaded().Unsubscribe(this);
}

// Runs once from OnStart and again after each scene load. When KindOfScene gives no kind, none of
// the branches is taken and only the player's models and animator are reset.
void GamePlayController::CheckTheScene(const Scene& scene) {
    Log::Info("Checking the scene");
    const std::optional<CurrentScene> kind = KindOfScene(scene.name);
    // An empty optional equals neither kind, so `*kind` is read only when there is a value.
    if (kind == CurrentScene::World || kind == CurrentScene::Dungeon) EnterHostileScene(*kind);
    if (kind == CurrentScene::Base) EnterHomeIsland();
    // A sea battle that could not be set up ends the check here, leaving the player's models and
    // animator as they are.
    if (kind == CurrentScene::SeaBattle && !EnterSeaBattle()) return;

    if (!player) return;
    player->DisableAllItemModels();
    player->animator->Rebind();
}

// The steps that the three Enter methods share. The loading screen is told to close first; the
// rest of the scene's setup follows in the same call, without a wait.
void GamePlayController::BeginScene(CurrentScene kind) {
    currentScene = kind;
    // A boss that was fled from never got to hide its bar.
    DeactivateBossFightPanel();
    if (scenesController) scenesController->loadingScreen->Close();
}

void GamePlayController::EnterHostileScene(CurrentScene kind) {
    Log::Info("Checking the scene world");
    BeginScene(kind);
    // The controller outlives the scene, so a victory in the last one would otherwise still count
    // here.
    enemiesDefeated = false;
    if (soundManager) soundManager->PlayMusic(kind == CurrentScene::World ? "EnemyIsland" : "Dungeon");
    PlacePlayerAtStart();
    cameraManager->EnableNormalCamera();
}

// First undoes what a trip to sea changed, then places the player and finds the objects that
// belong to the new scene.
void GamePlayController::EnterHomeIsland() {
    Log::Info("Checking the scene");
    BeginScene(CurrentScene::Base);
    DeactivateBaseDialog();
    if (player) {
        player->parent->SetActive(true);
        player->SetControl(true);
    }
    // The exchange empties the list as it hands over the contents, so the next trip starts with a
    // blank one. A button that was already hidden before the trip was never listed, and stays
    // hidden.
    for (const Ref<Object>& button : std::exchange(buttonsHiddenAtSea_, {})) {
        if (button) button->SetActive(true);
    }
    if (shipBattleUIController) shipBattleUIController->object().SetActive(false);
    saveController->SetScripts();
    PlacePlayerAtStart();
    if (player) player->SetProperties();

    if (soundManager) {
        soundManager->PlayMusic("MainIsland");
    } else {
        Log::Error("Sound manager doesn't exist");
    }
    Log::Info("GAME SCENE LOADED!");
    // This replaces the reference from an earlier visit. It becomes null when nothing is found,
    // and the setup goes on regardless.
    buildingsManager = FindFirst<BuildingsManager>();
    if (!buildingsManager) Log::Warning("BuildingsManager не найден на сцене GameScene");
    cameraManager->EnableNormalCamera();
    // AimCamera ignores this for as long as `playerShip` still refers to a ship.
    Start(CameraTransfer_ToPlayer());
}

// False means that the spawn point or the equipped ship is missing. The land player and the
// buttons are hidden by then; the next arrival at the home island shows them again.
bool GamePlayController::EnterSeaBattle() {
    Log::Info("⚓ SeaScene detected");
    BeginScene(CurrentScene::SeaBattle);
    if (player) player->parent->SetActive(false);
    for (std::string_view name : kLandButtons) {
        Object* button = uIButtonData->GetButtonByName(name);
        // This must be asked before the button is switched off below. On a second sea battle in a
        // row the buttons are already off, so none is listed twice.
        if (button && button->IsActiveSelf()) buttonsHiddenAtSea_.emplace_back(button);
        uIButtonData->SetButtonActive(name, false);
    }
    if (soundManager) soundManager->PlayMusic("ShipBattles");

    const Object* spawnPoint = FindNamed("ShipSpawnPoint");
    if (!spawnPoint) {
        Log::Error("❌ ShipSpawnPoint not found in SeaScene!");
        return false;
    }
    const ShipPtr ship = playerShipsData->GetEquippedShip();
    if (!ship) {
        Log::Error("❌ No equipped ship found!");
        return false;
    }
    // From here on AimCamera does nothing, since it checks `playerShip`.
    playerShip = Instantiate(ship->baseShipData->shipPrefab, spawnPoint->Position(), spawnPoint->Rotation());
    if (auto* controller = playerShip->Get<ShipController>()) {
        controller->Init(ship);
        Log::Info("🚢 Ship instantiated and initialized from save.");
    } else {
        Log::Warning("❗ ShipController not found on ship prefab.");
    }
    Start(EnableCameraAfterSceneLoad());
    return true;
}

// Puts the search off by a frame, so that it does not run inside the scene-loaded callback.
Routine GamePlayController::EnableCameraAfterSceneLoad() {
    co_await NextFrame();
    if (auto* manager = FindFirst<VistarigCameraManager>()) {
        manager->StartEnableCameraBattle();
    } else {
        Log::Warning("❌ VistarigCameraManager не найден после загрузки SeaScene");
    }
}

void GamePlayController::PlacePlayerAtStart() {
    // This also covers PauseCombat below, which uses `player` without a check. Without a start
    // object the player keeps his position.
    if (!player) return;
    const Object* start = FindWithTag(tags::kStartPos);
    if (!start) return Log::Error("The scene has no object tagged \"{}\".", tags::kStartPos);
    player->PlaceAt(start->Position());
    // A camera move that ended with the last scene never got to resume it.
    PauseCombat(false);
}

}  // namespace tide
