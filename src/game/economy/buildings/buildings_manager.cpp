/*
 * Keeps the scene's buildings in step with their data. At start, and whenever asked again,
 * SearchAndSetData shows for each building either its model, its buy zone or neither, and lets a
 * zone on sale fill its rows. A zone that finds itself fully paid sets the building's flags and
 * calls BuildingCompleted, which swaps zone for model, celebrates, raises the quest event and
 * saves.
 */
#include "game/economy/buildings/buildings_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/feedback/feedback_player.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/buildings/buyzone.h"
#include "game/quests/chain/quest_events.h"

namespace tide {

// An unlocked building shows its model, one that is active but not unlocked shows its zone, and
// one that is neither shows nothing. Data without a site in this scene is skipped.
void BuildingsManager::SearchAndSetData() {
    for (const Building_Scriptable& building : buildingsData->buildingsData) {
        const BuildingObject* site = GetBuilding(building.buildingID);
        if (!site) continue;
        Log::Info("[Building manager] building {}", building.buildingName);
        const bool onSale = building.buildingActive && !building.buildingUnlocked;
        if (site->buildingObject) site->buildingObject->SetActive(building.buildingUnlocked);
        if (site->buildingZone) site->buildingZone->SetActive(onSale);

        if (building.buildingUnlocked) Log::Info("[Building manager] building {} is unlocked", building.buildingName);
        if (!onSale) continue;
        Log::Info("[Building manager] building {} is active", building.buildingName);
        // This can complete the building at once if its materials are already paid, in which case
        // Raise hides the zone that was just shown.
        if (site->buildingZone) site->buildingZone->Get<Buyzone>()->SetData();
    }
}

BuildingObject* BuildingsManager::GetBuilding(std::string_view buildingID) {
    for (BuildingObject& site : buildingObjects_Container.buildingObjects) {
        // Every site must have its buildingData set. The returned pointer leads into the
        // container's vector, so it does not survive a change of that vector's size.
        if (site.buildingData->buildingID == buildingID) return &site;
    }
    return nullptr;
}

// Expects the unlocked flag to be set already, because the building is saved here. A building
// without a site still gets the sound, the event and the save.
void BuildingsManager::BuildingCompleted(Building_Scriptable& building) {
    if (const BuildingObject* site = GetBuilding(building.buildingID)) Raise(*site);
    GamePlayController& game = *GamePlayController::Find();
    if (game.soundManager) game.soundManager->BuildingCompleted();
    if (feedBacks) feedBacks->Play();

    QuestEvents::RaiseBuildingBuilt(building, building.buildingLevel);
    game.saveController->SaveSelectedBuildingData(building);
}

void BuildingsManager::Raise(const BuildingObject& site) {
    if (site.buildingZone) {
        site.buildingZone->SetActive(false);
        // The rows hang on an object referenced separately, so they are hidden explicitly along
        // with the zone.
        if (Object* rows = site.buildingZone->Get<Buyzone>()->buildingCanvas) rows->SetActive(false);
    }
    if (!site.buildingObject) return;
    site.buildingObject->SetActive(true);
    // The model has to be active before its animator is triggered.
    if (auto* animator = site.buildingObject->Get<Animator>()) animator->SetTrigger("Bought");
    if (buildingCompletedParticle) Instantiate(buildingCompletedParticle, site.buildingObject->Position());
}

Sprite BuildingsManager::GetSprite(std::string_view resourceInfo) const {
    const ItemData_Scriptable* item = allItemsData->GetItemByName(resourceInfo);
    return item ? item->itemSprite : Sprite();
}

}  // namespace tide
