/*
 * Sells a full repair of one ship, priced by the health it lacks. Open must supply the ship first,
 * since the cost, the check and the repair all read it. After paying, Repair saves and has the
 * ship window select the ship again, which redraws its health.
 */
#include "game/sea/harbor/repair_ui.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/resources_data.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/sea/data/ship_data.h"
#include "game/sea/harbor/ship_manager_ui.h"

namespace tide {

void RepairUI::OnCreate() {
    repairButton->onClick.Subscribe(this, &RepairUI::Repair);
    closeButton->onClick.Subscribe(this, [this] { object().SetActive(false); });
}

void RepairUI::Open(ShipPtr ship) {
    currentShip_ = std::move(ship);
    object().SetActive(true);
    repairingPanel->SetActive(true);
    repairedPanel->SetActive(false);
    fadedShipIcon->sprite = fillingShipIcon->sprite = currentShip_->baseShipData->shipIcon;
    costText->text = std::to_string(RepairCost());
    costText->color = CanPay() ? normalColor : insufficientColor;
    repairButton->interactable = CanPay();
}

int RepairUI::RepairCost() const {
    const ShipData_Scriptable& type = *currentShip_->baseShipData;
    // At 3 per point, a ship with 40 of 100 health costs 3 * 60 = 180. An undamaged ship costs 0.
    return type.repairCostPerHP * (type.maxHealth - currentShip_->currentHealth);
}

bool RepairUI::CanPay() const {
    return gamePlayController->resourcesData->GetResourceAmount("Money") >= RepairCost();
}

void RepairUI::Repair() {
    // Checked again because the button's state was set when the popup opened, and the money may
    // have changed since.
    if (!CanPay()) return Log::Warning("[RepairUI] Недостаточно денег");
    const ShipData_Scriptable& type = *currentShip_->baseShipData;
    // Taken before the health is restored; afterwards RepairCost would give 0.
    const int repairCost = RepairCost();
    gamePlayController->soundManager->ShipRepair();
    gamePlayController->resourcesData->AddResource("Money", -repairCost);
    currentShip_->currentHealth = type.maxHealth;
    Log::Info("[RepairUI] Корабль {} отремонтирован за {}", type.shipName, repairCost);
    // The repair changes the ship and the money, so both are written.
    gamePlayController->saveController->SaveShips();
    gamePlayController->saveController->SaveResources();

    // The popup stays open and swaps to its repaired panel until the player closes it.
    repairingPanel->SetActive(false);
    repairedPanel->SetActive(true);
    shipManager->SelectShip(currentShip_);
}

}  // namespace tide
