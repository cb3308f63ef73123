/*
 * Moves the game's records between memory and disk. Creation finds the game play controller, which
 * holds most of the records, binds the scene's objects and then reads the records one after
 * another; quitting writes back those that change in play. The loads report what was missing, and
 * the chain uses this to rebuild the tutorial and the unlocks from the records that survived. The
 * reading and writing itself is left to `SaveSystem`.
 */
#include "game/core/save/save_controller.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/find.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/data/tags.h"
#include "game/core/interface/widgets.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/save/save_system.h"
#include "game/economy/buildings/buildings_manager.h"
#include "game/economy/data/scrolls.h"
#include "game/economy/grid/grid_unlocker.h"
#include "game/economy/legacy/bridges_controller.h"
#include "game/player/character/player.h"
#include "game/player/progression/experience_controller.h"
#include "game/player/progression/perks_manger.h"

namespace tide {

void SaveController::OnCreate() {
    gamePlayController = GamePlayController::Find();
    if (!gamePlayController) return;
    // Subscribed before the chain runs, because loading writes the files that are missing and such
    // a write can already fail. A copy stays out, so the notice has one listener.
    if (!IsCopy()) SaveSystem::OnCannotSave().Subscribe(this, &SaveController::TellCannotSave);
    RunLoadChain();
}

void SaveController::OnStart() {
    if (gamePlayController) Engine::Current().OnQuit().Subscribe(this, &SaveController::SaveProgress);
}

bool SaveController::IsCopy() const {
    // Needs `gamePlayController`, which `OnCreate` checks before the first use.
    return gamePlayController->saveController.Get() != this;
}

void SaveController::RunLoadChain() {
    SaveSystem::Initialize();
    // Must come before the loads: grids, buildings and bridges are reached through these
    // references, and a null one skips its record.
    SetScripts();

    LoadGridsData();
    LoadResources();
    LoadExperience();
    LoadPlayerStats();
    const bool hadGameData = LoadGameData();
    LoadPerksData();
    LoadArmyData();
    LoadSpentMaterial();
    bool tutorialRecalled = false;
    const bool hadTutorial = LoadTutorialData(tutorialRecalled);
    // True only when the tutorial's latest version was read; one recalled from the version before
    // counts as not known.
    const bool tutorialKnown = hadTutorial && !tutorialRecalled;
    // The unlocks follow from the tutorial, so they are restored here only when its record can be
    // relied on. Otherwise they wait for the end of the chain. With the game data missing and the
    // tutorial recalled, `tutorialKnown` is false, `ResumeLostTutorial` settles the task first and
    // `RestoreUnlocks` runs after it. The two calls exclude each other.
    if (!hadGameData && tutorialKnown) RestoreUnlocks();
    LoadScrollsData();
    LoadWaveData();
    LoadInventoryData();
    LoadShipsData();
    LoadBuildingsData();
    LoadPurchases();
    // A tutorial whose record is lost, or read from its version before, is told from the others, which have all been
    // read by now.
    if (!tutorialKnown) ResumeLostTutorial(tutorialRecalled);
    if (!hadGameData && !tutorialKnown) RestoreUnlocks();

    if (gamePlayController->perksManager) gamePlayController->perksManager->GetDataFromResourceFolder();
    if (gamePlayController->experienceController) gamePlayController->experienceController->CountExperience();
}

void SaveController::TellCannotSave() {
    Log::Warning("[SaveController] The game cannot save; what the disk refused is written with the next save.");
    // The notice is optional; without one the log alone tells of the failure.
    if (cannotSaveNotice) cannotSaveNotice->SetActive(true);
}

void SaveController::SetScripts() {
    player = FindWithTag<Player>(tags::kPlayer);
    gridUnlocker = FindWithTag<GridUnlocker>(tags::kGridUnlocker);
    buildingsManager = FindFirst<BuildingsManager>();
    // In a scene without a manager the earlier pointer stays, and `SaveBuildingsData` goes on
    // writing through it.
    if (buildingsManager) buildings_ = buildingsManager->buildingsData;
    bridgesController = FindWithTag<BridgesController>(tags::kBRC);
}

void SaveController::SaveProgress() {
    SaveResources();
    SavePlayerStats();
    SaveInventoryData();
    SaveExperience();
    SaveGameData();
    SaveShips();
    SaveBuildingsData();
}

void SaveController::SaveResources() {
    SaveSystem::SaveResources(*gamePlayController->resourcesData);
}

void SaveController::LoadResources() {
    ResourcesData_Scriptable& resources = *gamePlayController->resourcesData;
    if (!SaveSystem::LoadResources(resources)) SaveResources();
    // Runs whether the record was read or has just been written for the first time.
    resources.RestoreAllItemsDataReference();
}

void SaveController::SaveGameData() {
    SaveSystem::SaveGameData(*gamePlayController->gameData);
}

bool SaveController::LoadGameData() {
    GameData_Scriptable& gameData = *gamePlayController->gameData;
    const bool loaded = SaveSystem::LoadGameData(gameData);
    if (auto* console = FindFirst<VisibleConsole>()) {
        console->SetConsoleText(loaded ? ToJson(gameData, JsonForm::Indented) : "");
    }
    // Comes before the save below, so a first file already names the language in use. The
    // localization manager has the lower hook order, -200 against -100, and is therefore ready by
    // now.
    if (auto* localization = LocalizationManager::Instance()) localization->AdoptSavedLanguage(gameData);
    if (loaded) return true;
    Log::Info("GAME LoADED");
    // A fresh state starts with both features locked. The false returned below makes the chain
    // call `RestoreUnlocks`, which grants again what the tutorial has reached.
    gameData.experienceUnlocked = false;
    gameData.inventoryUnlocked = false;
    SaveGameData();
    return false;
}

void SaveController::SaveInventoryData() {
    SaveSystem::SaveInventoryData(*gamePlayController->inventoryData);
}

void SaveController::LoadInventoryData() {
    InventoryData saved = SaveSystem::LoadInventoryData();
    // An empty inventory counts as none saved: the live one is kept and written out.
    if (saved.itemInstances.empty()) return SaveInventoryData();
    *gamePlayController->inventoryData = std::move(saved);
    Log::Info("✅ Inventory Loaded");
    // At launch the controller's own start-up does this; later, the player would go on wearing the replaced items.
    if (IsCopy()) {
        gamePlayController->RestoreInventoryReferences();
        gamePlayController->EquipSavedEquipment();
    }
}

void SaveController::SaveScrollsData() {
    bool allSaved = true;
    for (Scrolls_Scriptable* scroll : gamePlayController->scrollsData->scrolls) {
        // `&=` does not stop at a failure as `&&` would, so the remaining scrolls are still
        // written. The message appears only when all of them succeeded.
        allSaved &= SaveSystem::SaveScrollsData(scroll);
    }
    if (allSaved) Log::Info("Scrolls Saved");
}

void SaveController::SaveSelectedScrollData(Scrolls_Scriptable& scroll) {
    if (SaveSystem::SaveScrollsData(&scroll)) Log::Info("Selected Scroll '{}' Saved", scroll.name);
}

void SaveController::LoadScrollsData() {
    for (Scrolls_Scriptable* scroll : gamePlayController->scrollsData->scrolls) {
        // Each scroll is read by itself, so one that cannot be loaded is written as it stands
        // while the others keep what was saved.
        if (SaveSystem::TryLoadScroll(*scroll, gamePlayController->allItemsData)) {
            Log::Info("[SaveController] Loaded «{}»", scroll->name);
        } else {
            SaveSelectedScrollData(*scroll);
            Log::Info("[SaveController] No save for «{}», saved default", scroll->name);
        }
    }
}

}  // namespace tide
