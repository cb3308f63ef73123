/*
 * Turns a choice of destination into a running load. Each trip first goes through OpenWindow,
 * which closes the bag and the ship windows, shows the loading screen and records the destination
 * both there and in the play controller. The trip then hides the button or dialog that offered it,
 * and starts the load last. SceneRestart goes around all of this and leaves the recorded scene as
 * it was.
 */
#include "game/core/scenes/scenes_controller.h"

#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/save/save_controller.h"
#include "game/core/scenes/loading_screen.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/travel/scenes_timer_script.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/sea/harbor/ship_manager_ui.h"

namespace tide {

// The tests run in order and the first match wins, so a name holding two of the markers, such as
// "DungeonGameScene", counts as a Dungeon.
std::optional<CurrentScene> KindOfScene(std::string_view sceneName) {
    if (Contains(sceneName, "EnemyIsland")) return CurrentScene::World;
    if (Contains(sceneName, "Dungeon")) return CurrentScene::Dungeon;
    if (Contains(sceneName, "GameScene")) return CurrentScene::Base;
    if (Contains(sceneName, "SeaScene")) return CurrentScene::SeaBattle;
    return std::nullopt;
}

void ScenesController::OpenWindow(CurrentScene destination) {
    // A portal's dialog can be tapped over the open bag, which stops time.
    const Inventory_Container* bag = gamePlayController->inventory_Container;
    if (bag && bag->object().IsActive()) gamePlayController->CloseInventory();
    // A cannon taken off a ship of the last scene would be in the bag and on the ship that the load brings back.
    if (Object* harbor = gamePlayController->harborPanel.Get()) {
        if (ShipManagerUI* windows = harbor->Get<ShipManagerUI>()) windows->CloseAll();
    }
    // StartLoadingToWorld needs an active window, so the window is shown here, before the callers
    // start the load.
    loadingScreen->object().SetActive(true);
    loadingScreen->sceneType = destination;
    gamePlayController->currentScene = destination;
}

void ScenesController::GoToWorld() {
    OpenWindow(CurrentScene::World);
    gamePlayController->DeactivateSceneChangingButton();
    loadingScreen->StartLoadingToWorld();
}

void ScenesController::GoToDungeon() {
    OpenWindow(CurrentScene::Dungeon);
    gamePlayController->DeactivateDungeonDialog();
    gamePlayController->soundManager->DungeonEnter();
    loadingScreen->StartLoadingToWorld();
}

void ScenesController::GoToBattleShips() {
    OpenWindow(CurrentScene::SeaBattle);
    gamePlayController->DeactivateSceneChangingButton();
    loadingScreen->StartLoadingToWorld();
}

void ScenesController::GoToBase() {
    // The cooldown depends on the scene being left, so it is chosen before OpenWindow overwrites
    // currentScene with Base.
    ScenesTimerScript* timer = gamePlayController->scenesTimerScript;
    if (timer && gamePlayController->currentScene == CurrentScene::Dungeon) Start(timer->SaveLastTimeOfDungeon());
    if (timer && gamePlayController->currentScene == CurrentScene::World) Start(timer->SaveLastTimeOfIsland());
    OpenWindow(CurrentScene::Base);
    gamePlayController->DeactivateBaseDialog();
    // Saves once the bag and ship windows are closed, and before the load is started.
    gamePlayController->saveController->SaveProgress();
    loadingScreen->StartLoadingToWorld();
}

void ScenesController::SceneRestart() {
    Scenes::Load(Scenes::Active().buildIndex);
}

}  // namespace tide
