/*
 * Runs the harbor's ship list and the details of the ship chosen in it. Open rebuilds the list and
 * selects the equipped ship or, failing that, the first; SelectShip fills the details and
 * refreshes the list's marks. Being selected and being equipped are separate: selection lives in
 * this window, while the equipped flag lives in the ship and is saved. Actions that change the
 * fleet save it, rebuild the list and then select again, since a rebuild replaces the views.
 */
#include "game/sea/harbor/ship_manager_ui.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/sea/data/ship_data.h"
#include "game/sea/harbor/cannon_craft_ui.h"
#include "game/sea/harbor/cannon_manager_ui.h"
#include "game/sea/harbor/repair_ui.h"

namespace tide {

void ShipPrefabUI::SetSelected(bool isEquipped) {
    // Frame, mark and background all follow the equipped flag, not the ship whose details are
    // shown.
    selectedFrame->SetActive(isEquipped);
    equippedMark->SetActive(isEquipped);
    background->sprite = isEquipped ? equippedSprite : normalSprite;
}

void ShipPrefabUI::SetInteractable(bool interactable) {
    button->interactable = interactable;
    // Changes only the alpha, so the graphics keep their own colours.
    for (Graphic* graphic : graphicsToDim) graphic->color.a = interactable ? 1 : 0.5f;
}

void ShipManagerUI::Open() {
    root->SetActive(true);
    // Forgets the ship of the last visit, which may no longer be in the fleet; with an empty list
    // it stays null.
    selectedShip_ = nullptr;
    RebuildList();
    if (shipButtons_.empty()) return;
    const ShipPtr equipped = gamePlayController->playerShipsData->GetEquippedShip();
    SelectShip(equipped ? equipped : shipButtons_.front().ship);
}

void ShipManagerUI::RebuildList() {
    DestroyChildren(*shipListParent);
    shipButtons_.clear();
    for (const ShipPtr& ship : gamePlayController->playerShipsData->KnownShips()) {
        // The list holds known ships only, so the type is never null here.
        const ShipData_Scriptable& type = *ship->baseShipData;
        ShipPrefabUI& view = *Instantiate(shipListItemPrefab, *shipListParent).Get<ShipPrefabUI>();
        view.object().SetName(type.shipName);
        view.shipIcon->sprite = type.shipIcon;
        view.shipName->text = Localized(type.localizationKey);
        // Captures the shared pointer by value, since the loop's ship belongs to a temporary list.
        view.button->onClick.Subscribe(this, [this, ship] { SelectShip(ship); });
        shipButtons_.push_back({ship, view});
    }
    details->SetActive(!shipButtons_.empty());
    noShipsNotice->SetActive(shipButtons_.empty());
    UpdateShipButtonSelection();
}

void ShipManagerUI::UpdateShipButtonSelection() {
    for (const auto& [ship, view] : shipButtons_) {
        view->SetSelected(ship->isEquipped);
        // The ship on display cannot be clicked again. With A equipped and B selected, A carries
        // the mark and B is dimmed.
        view->SetInteractable(ship != selectedShip_);
        Log::Info("UPDATE COMPLETED");
    }
}

// Takes its own copy of the pointer, so a caller may pass selectedShip_ itself. The ship must be
// non-null and of a known type.
void ShipManagerUI::SelectShip(ShipPtr ship) {
    selectedShip_ = std::move(ship);
    const ShipData_Scriptable& type = *selectedShip_->baseShipData;
    shipIcon->sprite = type.shipIcon;
    shipNameText->text = Localized(type.localizationKey);
    healthText->text = fmt::format("{} / {}", selectedShip_->currentHealth, type.maxHealth);
    // Shown at ten times the stored value: 1.25 reads as "12.5".
    speedText->text = fmt::format("{:.1f}", type.moveSpeed * 10);
    rotationText->text = fmt::format("{:.1f}", type.rotationSpeed);
    cannonSlotText->text = std::to_string(type.cannonSlots);

    equipButton->interactable = !selectedShip_->isEquipped;
    manageCannonsButton->interactable = true;
    repairButton->interactable = selectedShip_->currentHealth < type.maxHealth;
    gamePlayController->soundManager->ButtonClick();
    // Comes after selectedShip_ is set, as the buttons are compared with it.
    UpdateShipButtonSelection();
}

void ShipManagerUI::CloseAll() {
    if (cannonCraftUI) {
        // Switched off on its own, because opening the foundry does not close the recipe and it
        // could otherwise reappear with it.
        if (cannonCraftUI->craftingDialog) cannonCraftUI->craftingDialog->SetActive(false);
        cannonCraftUI->object().SetActive(false);
    }
    if (cannonManagerUI) cannonManagerUI->object().SetActive(false);
    if (repairUI) repairUI->object().SetActive(false);
    object().SetActive(false);
}

void ShipManagerUI::AddShip(ShipData_Scriptable* shipData) {
    if (!shipData) return Log::Warning("❌ Невозможно добавить корабль: shipData = null");
    PlayerShipsData& fleet = *gamePlayController->playerShipsData;
    // Searches all owned ships by type id, including those of an unknown type, so the fleet gets
    // at most one ship of a type from here.
    if (std::ranges::any_of(fleet.ownedShips,
                            [&](const ShipPtr& ship) { return ship->baseShipID == shipData->shipID; })) {
        return Log::Info("ℹ Корабль '{}' уже есть у игрока.", shipData->shipName);
    }
    const ShipPtr ship = fleet.ownedShips.emplace_back(std::make_shared<ShipInstance>(*shipData));
    // The first usable ship is equipped at once. An equipped ship of an unknown type does not
    // count, and Equip clears its flag.
    if (!fleet.GetEquippedShip()) fleet.Equip(ship);
    gamePlayController->saveController->SaveShips();
    // The new ship needs its row before SelectShip can mark it.
    RebuildList();
    SelectShip(ship);
}

void ShipManagerUI::OnEquipPressed() {
    gamePlayController->playerShipsData->Equip(selectedShip_);
    gamePlayController->saveController->SaveShips();
    RebuildList();
    // Selecting again updates the equip button, which RebuildList does not touch.
    if (selectedShip_) SelectShip(selectedShip_);
}

void ShipManagerUI::OnManageCannonsPressed() {
    // The cannon window gets the same shared ship, so its refits act directly on the fleet's
    // record.
    if (selectedShip_) cannonManagerUI->Open(selectedShip_);
}

void ShipManagerUI::OnRepairPressed() {
    // The popup reports back through SelectShip once the repair is paid.
    if (selectedShip_) repairUI->Open(selectedShip_);
}

}  // namespace tide
