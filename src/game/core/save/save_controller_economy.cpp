// The records of the island's land, buildings and stores. A scene without one of these features has no file for it.

#include "engine/core/log.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/save/save_controller.h"
#include "game/core/save/save_system.h"
#include "game/economy/buildings/buildings_manager.h"
#include "game/economy/data/armor_data.h"
#include "game/economy/grid/grid_unlocker.h"
#include "game/economy/legacy/bridges_controller.h"

namespace tide {

void SaveController::SaveGridsData() {
    if (gridUnlocker) SaveSystem::SaveGridsData(gridUnlocker->gridsCollection);
}

void SaveController::LoadGridsData() {
    if (!gridUnlocker) return;
    const bool loaded = SaveSystem::LoadGridsData(gridUnlocker->gridsCollection);
    // Runs after the read and whatever its result, so it works on the loaded collection when there
    // is one. The first file is written only after it.
    gridUnlocker->SetGameObjects();
    if (!loaded) return SaveGridsData();
    Log::Info("GridsLoaded");
}

void SaveController::SaveSpentMaterial() {
    const BoughtBuildings* bought = gamePlayController->boughtBuildings;
    if (bought) SaveSystem::SaveSpentMaterial(*bought);
}

void SaveController::LoadSpentMaterial() {
    BoughtBuildings* bought = gamePlayController->boughtBuildings;
    // Without a record nothing is read or written. With one, a failed read writes the record as it
    // is.
    if (bought && !SaveSystem::LoadSpentMaterial(*bought)) SaveSpentMaterial();
}

void SaveController::SaveArmorData() {
    const ArmorData* armor = gamePlayController->armorData;
    if (armor) SaveSystem::SaveArmorData(*armor);
}

void SaveController::SaveBridgesData() {
    if (bridgesController) SaveSystem::SaveBridgesData(bridgesController->bridgesData);
}

void SaveController::LoadPurchases() {
    // The results are not looked at, so unlike the other loads here these never write a file.
    if (ArmorData* armor = gamePlayController->armorData) SaveSystem::LoadArmorData(*armor);
    if (bridgesController) SaveSystem::LoadBridgesData(bridgesController->bridgesData);
}

void SaveController::SaveBuildingsData() {
    // Tests the kept pointer rather than `buildingsManager`, so buildings can be saved in a scene
    // that has no manager. It is null until a scene with a manager has been bound.
    if (!buildings_) return;
    bool allSaved = true;
    for (const Building_Scriptable& building : buildings_->buildingsData) {
        // Every building is tried even after one has failed; only the message depends on all of
        // them.
        allSaved &= SaveSystem::SaveBuildingsData(building);
    }
    if (allSaved) Log::Info("Buildings Saved");
}

void SaveController::SaveSelectedBuildingData(Building_Scriptable& building) {
    if (SaveSystem::SaveBuildingsData(building)) Log::Info("Selected Buildings Saved");
}

void SaveController::LoadBuildingsData() {
    // Loading needs the manager itself, not just the kept pointer, since it has to take up the
    // data at the end.
    if (!buildingsManager) return;
    for (Building_Scriptable& building : buildingsManager->buildingsData->buildingsData) {
        if (SaveSystem::LoadBuildingsData(building)) {
            Log::Info("Buildings Loaded");
        } else {
            // Writes just this building, so one without a usable file gets its own and the rest
            // are left alone.
            SaveSelectedBuildingData(building);
        }
    }
    // Comes after the loop, when every building has its loaded or default values.
    buildingsManager->SearchAndSetData();
}

}  // namespace tide
