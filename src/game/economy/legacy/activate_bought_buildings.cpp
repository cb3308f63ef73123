#include "game/economy/legacy/activate_bought_buildings.h"

#include "game/core/controller/game_play_controller.h"
#include "game/economy/data/legacy_purchases.h"

namespace tide {

void ActivateBoughtBuildings::OnStart() {
    const GamePlayController& game = *GamePlayController::Find();
    for (const Building& record : game.boughtBuildings->buildings) {
        for (const BuildingsContainer& container : buildingsContainers) {
            if (!record.isActive || container.buildingId != record.buildingID) continue;
            container.buildingGo->SetActive(true);
        }
    }
}

}  // namespace tide
