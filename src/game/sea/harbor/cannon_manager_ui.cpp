/*
 * Moves cannons between the inventory and the slots of one ship. Open sets the current ship and
 * builds a view for each slot; fitting and removing need both. InstallCannon and RemoveCannon
 * check the request, change the inventory, and then hand over to PutInSlot, which updates the ship
 * and its view, saves and rebuilds the inventory list. The views are kept in slot order, so one
 * index serves for the ship's entry and for its view.
 */
#include "game/sea/harbor/cannon_manager_ui.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/inventory_data.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/sea/data/ship_data.h"

namespace tide {
namespace {

bool IsCannon(const ItemData_Scriptable* item) {
    return item && item->craftItemType == CraftItemType::Cannon;
}

// Needs a cannon with a definition, so callers check with IsFitted or IsCannon first.
const std::string& NameOf(const ItemPtr& cannon) {
    return cannon->baseItemData->itemName;
}

}  // namespace

void CannonSlotUI::Init(CannonManagerUI& manager, int slotIndex) {
    // The button belongs to the object that SetCannon hides for an empty slot, so only a fitted
    // slot offers the tap. The index is captured by value, as the loop that passes it moves on.
    equippedSlot->Get<Button>()->onClick.Subscribe(&manager,
                                                   [&manager, slotIndex] { manager.RemoveCannon(slotIndex); });
}

void CannonSlotUI::SetCannon(const ItemPtr& cannon) {
    const bool fitted = IsFitted(cannon);
    // The default sprite replaces the picture of a cannon that has been taken off.
    icon->sprite = fitted ? cannon->baseItemData->itemSprite : Sprite();
    equippedSlot->SetActive(fitted);
    emptySlot->SetActive(!fitted);
}

void CannonManagerUI::OnCreate() {
    saveButton->onClick.Subscribe(this, [this] {
        Log::Info("[CannonManagerUI] Сохранение пушек и закрытие окна");
        // Moves are already saved one by one; this writes the inventory and the ships once more
        // before the window closes.
        Save();
        object().SetActive(false);
    });
}

void CannonManagerUI::Open(ShipPtr ship) {
    currentShip_ = std::move(ship);
    root->SetActive(true);
    // The ship must be non-null and of a known type, as KnownShips guarantees for those it lists.
    const ShipData_Scriptable& type = *currentShip_->baseShipData;
    Log::Info("[CannonManagerUI] Открытие менеджера для корабля: {}", type.shipName);
    Log::Info("[CannonManagerUI] Количество слотов по базе: {}", type.cannonSlots);
    Log::Info("[CannonManagerUI] Размер списка equippedCannons: {}", currentShip_->equippedCannons.size());

    DestroyChildren(*cannonSlotsParent);
    // The old views go with their objects. Left in place, they would shift the new ones away from
    // their slot indexes.
    activeSlots_.clear();
    // Counts the ship's own entries, not the type's slot number, so each view has an entry behind
    // it.
    for (int index = 0; currentShip_->HasSlot(index); ++index) {
        CannonSlotUI& slot = *Instantiate(cannonSlotPrefab, *cannonSlotsParent).Get<CannonSlotUI>();
        slot.Init(*this, index);
        activeSlots_.emplace_back(slot);
        Log::Info("[CannonManagerUI] Создан слот {}", index);
        slot.SetCannon(currentShip_->equippedCannons[index]);
    }
    RefreshInventory();
}

void CannonManagerUI::RefreshInventory() {
    if (!currentShip_) return;
    Log::Info("[CannonManagerUI] Обновление инвентаря пушек");
    DestroyChildren(*inventoryListParent);
    // This pass only logs the slots; the rows come from the inventory below.
    for (int index = 0; const ItemPtr& entry : currentShip_->equippedCannons) {
        Log::Info("[CannonManagerUI] Слот {}: {}", index++, IsFitted(entry) ? NameOf(entry) : "пустой");
    }

    // Shown first and hidden by the first cannon found, so it remains only when the loop finds
    // none.
    noCannonsNotice->SetActive(true);
    for (const ItemPtr& item : gamePlayController->inventoryData->itemInstances) {
        if (!IsCannon(item->baseItemData)) continue;
        Log::Info("[CannonManagerUI] Пушка в инвентаре: {}", NameOf(item));
        CannonPrefabUI& entry = *Instantiate(inventoryItemPrefab, *inventoryListParent).Get<CannonPrefabUI>();
        entry.cannonImage->sprite = item->baseItemData->itemSprite;
        // The handler holds its own shared pointer, so the item outlives its removal from the
        // inventory for as long as the row needs it.
        entry.cannonButton->onClick.Subscribe(this, [this, item] { FitInFirstEmptySlot(item); });
        noCannonsNotice->SetActive(false);
    }
}

void CannonManagerUI::FitInFirstEmptySlot(const ItemPtr& cannon) {
    Log::Info("[CannonManagerUI] Нажата пушка: {}", NameOf(cannon));
    const std::optional<int> slot = currentShip_->FirstEmptySlot();
    // The -1 is only for the log; a full ship is refused on the next line.
    Log::Info("[CannonManagerUI] Индекс свободного слота: {}", slot.value_or(-1));
    if (!slot) return Log::Info("❌[CannonManagerUI] Нет свободных слотов для пушки");
    InstallCannon(cannon, *slot);
}

// Takes the cannon by value: the inventory drops its pointer and the rows are cleared during the
// call, while the cannon is still in use.
void CannonManagerUI::InstallCannon(ItemPtr cannonItem, int targetSlot) {
    InventoryData& inventory = *gamePlayController->inventoryData;
    // Compares pointers, so another cannon of the same type does not count. A second request for a
    // cannon already moved ends here.
    if (std::ranges::count(inventory.itemInstances, cannonItem) == 0) {
        return Log::Warning("❌ Пушка уже установлена или не найдена в инвентаре.");
    }
    Log::Info("[CannonManagerUI] Установка пушки {} в слот {}", NameOf(cannonItem), targetSlot);
    // Checked before anything moves, so a refusal leaves both the inventory and the ship
    // unchanged.
    if (!currentShip_->HasSlot(targetSlot)) return Log::Warning("❌ Неверный индекс слота.");

    ItemPtr old = currentShip_->equippedCannons[targetSlot];
    if (IsFitted(old)) {
        Log::Info("[CannonManagerUI] Слот {} занят — пушка {} будет возвращена в инвентарь", targetSlot, NameOf(old));
        inventory.AddItem(old);
    } else {
        // An item without a definition is an empty slot, and must not be reported to the save as a
        // displaced cannon.
        old = nullptr;
    }
    inventory.RemoveItem(cannonItem->uniqueID);
    PutInSlot(cannonItem, targetSlot, old);
}

void CannonManagerUI::RemoveCannon(int slotIndex) {
    Log::Info("[CannonManagerUI] Попытка снять пушку из слота {}", slotIndex);
    // An index out of range becomes null and is then treated like an empty slot.
    const ItemPtr cannon = currentShip_->HasSlot(slotIndex) ? currentShip_->equippedCannons[slotIndex] : nullptr;
    if (!IsFitted(cannon)) return Log::Info("❌[CannonManagerUI] Слот был пуст");
    Log::Info("[CannonManagerUI] Снята пушка: {}", NameOf(cannon));
    cannon->isEquipped = false;
    gamePlayController->inventoryData->AddItem(cannon);
    PutInSlot(nullptr, slotIndex, cannon);
}

// Finishes a move whose inventory side is already done. The index must be valid, because the list
// of views is not checked here; both callers ask HasSlot first.
void CannonManagerUI::PutInSlot(const ItemPtr& cannon, int slotIndex, const ItemPtr& displaced) {
    currentShip_->SetCannon(cannon, slotIndex);
    activeSlots_[slotIndex]->SetCannon(cannon);
    gamePlayController->soundManager->CannonInstallRemove();
    // Runs after both sides have changed in memory, so the save sees the finished move. Fitting A
    // over B passes A and B; taking B off passes null and B.
    gamePlayController->saveController->SaveRefit(cannon, displaced);
    RefreshInventory();
}

void CannonManagerUI::AddCannon(ItemData_Scriptable* cannonData) {
    if (!IsCannon(cannonData)) {
        return Log::Warning("❌[CannonManagerUI] Невозможно добавить: itemData = null или не является пушкой");
    }
    // Creates a new instance from the definition and needs no open ship. The list on screen is not
    // rebuilt here; that is up to RefreshInventory.
    gamePlayController->inventoryData->AddItem(std::make_shared<ItemInstance>(*cannonData));
    gamePlayController->saveController->SaveInventoryData();
    Log::Info("✅[CannonManagerUI] Пушка добавлена в инвентарь: {}", cannonData->_ID);
}

void CannonManagerUI::Save() {
    gamePlayController->saveController->SaveInventoryData();
    gamePlayController->saveController->SaveShips();
}

}  // namespace tide
