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
    if (gridUnlocker) SaveSystem::Save(save_files::kGrids, gridUnlocker->gridsCollection);
}

void SaveController::LoadGridsData() {
    if (!gridUnlocker) return;
    const bool loaded = SaveSystem::LoadAsNew(save_files::kGrids, gridUnlocker->gridsCollection);
    gridUnlocker->SetGameObjects();
    if (!loaded) return SaveGridsData();
    Log::Info("GridsLoaded");
}

void SaveController::SaveSpentMaterial() {
    const BoughtBuildings* bought = gamePlayController->boughtBuildings;
    if (bought) SaveSystem::Save(save_files::kSpentMaterial, *bought, "Materials Saved");
}

void SaveController::LoadSpentMaterial() {
    BoughtBuildings* bought = gamePlayController->boughtBuildings;
    if (bought && !SaveSystem::LoadAsNew(save_files::kSpentMaterial, *bought)) SaveSpentMaterial();
}

void SaveController::SaveArmorData() {
    const ArmorData* armor = gamePlayController->armorData;
    if (armor) SaveSystem::Save(save_files::kArmor, *armor, "Armor Saved");
}

void SaveController::SaveBridgesData() {
    if (bridgesController) SaveSystem::Save(save_files::kBridges, bridgesController->bridgesData, "Bridges Saved");
}

void SaveController::LoadPurchases() {
    if (ArmorData* armor = gamePlayController->armorData) SaveSystem::Load(save_files::kArmor, *armor);
    if (bridgesController) SaveSystem::Load(save_files::kBridges, bridgesController->bridgesData);
}

void SaveController::SaveBuildingsData() {
    if (!buildingsManager) return;
    for (const Building_Scriptable& building : buildingsManager->buildingsData->buildingsData) {
        SaveSystem::Save(save_files::Building(building.name), building);
    }
    Log::Info("Buildings Saved");
}

void SaveController::SaveSelectedBuildingData(Building_Scriptable& building) {
    SaveSystem::Save(save_files::Building(building.name), building, "Selected Buildings Saved");
}

void SaveController::LoadBuildingsData() {
    if (!buildingsManager) return;
    for (Building_Scriptable& building : buildingsManager->buildingsData->buildingsData) {
        if (SaveSystem::Load(save_files::Building(building.name), building)) {
            Log::Info("Buildings Loaded");
        } else {
            SaveSelectedBuildingData(building);
        }
    }
    buildingsManager->SearchAndSetData();
}

}  // namespace tide
