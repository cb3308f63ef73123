#include <algorithm>
#include <utility>

#include "game/core/controller/game_play_controller.h"
#include "game/core/data/inventory_data.h"
#include "game/core/save/save_controller.h"
#include "game/core/save/save_system.h"
#include "game/sea/data/fleet.h"

namespace tide {

void SaveController::SaveShips() {
    SaveSystem::SaveShipsData(*gamePlayController->playerShipsData);
}

void SaveController::SaveRefit(const ItemPtr& fitted, const ItemPtr& displaced) {
    if (displaced) {
        // The bag's file takes the displaced cannon while it still holds the one that is fitted in its place.
        InventoryData both = *gamePlayController->inventoryData;
        if (fitted && std::ranges::count(both.itemInstances, fitted) == 0) both.AddItem(fitted);
        SaveSystem::SaveInventoryData(both);
    }
    SaveShips();
    if (fitted) SaveInventoryData();
}

void SaveController::LoadShipsData() {
    PlayerShipsData& fleet = *gamePlayController->playerShipsData;
    if (!SaveSystem::LoadShipsData(fleet)) return;
    std::erase(fleet.ownedShips, nullptr);

    bool movedCannons = false;
    for (const ShipPtr& ship : fleet.ownedShips) {
        // A game that was killed between the two saves of a refit left the cannon in the inventory's file as well.
        for (const ItemPtr& cannon : ship->equippedCannons) {
            if (cannon && !cannon->uniqueID.empty()) {
                movedCannons |= gamePlayController->inventoryData->RemoveItem(cannon->uniqueID);
            }
        }
        for (ItemPtr& cannon : ship->Restore(*gamePlayController)) {
            gamePlayController->inventoryData->AddItem(std::move(cannon));
            movedCannons = true;
        }
    }
    if (!movedCannons) return;
    SaveInventoryData();
    SaveShips();
}

}  // namespace tide
