/*
 * Carries out one configured action when a quest ends. While enabled, the component listens to the
 * static completion event; the handler filters by quest ID and passes control to the method for
 * its action. Items and cannons are looked up among those owned, ships in the fleet or the ship
 * database, and a lookup that fails ends the action before anything is changed. Changes to items,
 * ships and scrolls are made in memory first and then saved. `HasDone` works from the results, the
 * owned ships and the note files, and not from a record that the action ran.
 */
#include "game/quests/chain/quest_complete_listener.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/inventory_data.h"
#include "game/core/save/save_controller.h"
#include "game/core/save/save_system.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/quests/chain/quest_manager.h"
#include "game/quests/data/quest_data.h"
#include "game/sea/data/fleet.h"
#include "game/sea/data/ship_data.h"

namespace tide {
namespace {

// A definition decides alone when there is one, and the ID is compared only without it. An empty
// ID matches nothing, so a listener with neither set finds no item instead of one whose ID happens
// to be blank. The first match wins.
ItemPtr FindOwned(const InventoryData& inventory, const ItemData_Scriptable* definition, std::string_view id) {
    for (const ItemPtr& item : inventory.itemInstances) {
        const ItemData_Scriptable* kind = item->baseItemData;
        if (kind && (definition ? kind == definition : !id.empty() && kind->_ID == id)) return item;
    }
    return nullptr;
}

}  // namespace

void QuestCompleteListener::ScrollSaveData::Describe(Fields& fields) {
    fields("itemID", itemID);
    fields("unlocked", unlocked);
    fields("requiredLevel", requiredLevel);
    fields("type", type);
}

void QuestCompleteListener::OnEnable() {
    QuestManager::OnQuestCompletedStatic().Subscribe(this, &QuestCompleteListener::HandleQuestCompleted);
}

void QuestCompleteListener::OnDisable() {
    QuestManager::OnQuestCompletedStatic().Unsubscribe(this);
}

void QuestCompleteListener::HandleQuestCompleted(const QuestData_Scriptable& quest) {
    if (!questIDFilter.empty() && questIDFilter != quest.questID) return;
    switch (action) {
        case CompleteAction::None: return;
        case CompleteAction::EquipItemFromInventory: return EquipItem();
        case CompleteAction::EquipCannonToShip: return EquipCannon();
        case CompleteAction::InvokeTessalyEvent: return onCompleted.Raise();
        case CompleteAction::AddShipToPlayer: return AddShip();
        case CompleteAction::CloseWindows: return CloseWindows();
        case CompleteAction::UnlockScroll: return UnlockScrolls();
    }
}

void QuestCompleteListener::EquipItem() const {
    GamePlayController* game = GamePlayController::Find();
    if (!game) return;
    const ItemPtr item = FindOwned(*game->inventoryData, itemToEquip, itemIDToEquip);
    if (!item) return Log::Warning("[QuestCompleteListener] Не найден предмет для экипа");

    Inventory_Container* window = game->inventory_Container;
    // An open inventory window does the equipping itself; otherwise the item is put on through the
    // controller. The equipment check and the save below follow either way.
    if (window && window->object().IsActive()) {
        window->SetEquippedItem(item);
    } else {
        game->Wear(item);
    }
    if (window) window->CheckEquipment();
    game->saveController->SaveInventoryData();
    Log::Info("[QuestCompleteListener] Предмет экипирован автоматически");
}

void QuestCompleteListener::EquipCannon() const {
    GamePlayController* game = GamePlayController::Find();
    if (!game) return Log::Warning("[QuestCompleteListener] Нет GPC / InventoryData / PlayerShipsData.");
    InventoryData& inventory = *game->inventoryData;
    const ItemPtr cannon = FindOwned(inventory, cannonToEquip, cannonIDToEquip);
    if (!cannon) return Log::Warning("[QuestCompleteListener] Пушка не найдена в инвентаре (по ссылке или ID).");
    const ShipPtr ship = game->playerShipsData->GetEquippedShip();
    if (!ship) return Log::Warning("[QuestCompleteListener] Нет экипированного корабля.");
    // A preferred slot that the ship has is taken even when it is occupied, and its cannon is then
    // displaced. The default of -1 falls through to the first empty slot, so the lookup fails only
    // when the preference does not apply and no slot is free.
    const std::optional<int> slot = ship->HasSlot(preferredSlotIndex) ? preferredSlotIndex : ship->FirstEmptySlot();
    if (!slot) return Log::Warning("[QuestCompleteListener] На корабле нет свободных слотов для пушки.");

    // Kept before the slot is overwritten, as it would otherwise be lost to the inventory. It
    // stays null for an empty slot, and `SaveRefit` receives it in that form.
    ItemPtr displaced = IsFitted(ship->equippedCannons[*slot]) ? ship->equippedCannons[*slot] : nullptr;
    if (displaced) {
        displaced->isEquipped = false;
        inventory.AddItem(displaced);
    }
    // Removed by the ID of this one instance, since the inventory may hold several cannons of the
    // same definition. The local `cannon` keeps hold of it until the slot does.
    inventory.RemoveItem(cannon->uniqueID);
    ship->equippedCannons[*slot] = cannon;
    cannon->isEquipped = true;
    game->saveController->SaveRefit(cannon, displaced);
    Log::Info("✅ Пушка '{}' установлена в слот {} корабля.", cannon->baseItemData->itemName, *slot);
}

void QuestCompleteListener::AddShip() const {
    GamePlayController* game = GamePlayController::Find();
    if (!game) return Log::Warning("[QuestCompleteListener] Нет GamePlayController или PlayerShipsData.");
    ShipData_Scriptable* type = shipToAdd ? shipToAdd : game->shipDatabase->GetShipByID(shipIDToAdd);
    if (!type) return Log::Warning("[QuestCompleteListener] Не указан shipToAdd и/или shipIDToAdd не найден в базе.");

    PlayerShipsData& fleet = *game->playerShipsData;
    const ShipPtr ship = fleet.ownedShips.emplace_back(std::make_shared<ShipInstance>(*type));
    // With the default settings a new ship is equipped only when the fleet has none equipped;
    // `forceEquipNewShip` replaces the current one regardless.
    if (forceEquipNewShip || (equipIfNoEquipped && !fleet.GetEquippedShip())) fleet.Equip(ship);
    game->saveController->SaveShips();
    Log::Info("✅ Игрок получил корабль: {} (ID: {}).", type->shipName, type->shipID);
}

// An empty result means that it cannot be told, while false means not done. Callers have to test
// for a value before reading it, because an optional that holds false still counts as true in a
// condition.
std::optional<bool> QuestCompleteListener::HasDone() const {
    GamePlayController* game = GamePlayController::Find();
    if (!game) return std::nullopt;
    switch (action) {
        case CompleteAction::AddShipToPlayer: {
            const ShipData_Scriptable* type = shipToAdd ? shipToAdd : game->shipDatabase->GetShipByID(shipIDToAdd);
            const auto isOfType = [type](const ShipPtr& ship) { return ship && ship->baseShipData == type; };
            // Compares the type alone, so a ship of that type gained in another way counts as
            // well. A type that cannot be resolved gives no answer rather than false.
            if (type) return std::ranges::any_of(game->playerShipsData->ownedShips, isOfType);
            return std::nullopt;
        }
        case CompleteAction::UnlockScroll:
            // One note is enough, even when several scrolls are listed. A scroll without an item
            // reference cannot count, as `UnlockScrolls` writes no note for it.
            return std::ranges::any_of(scrollsToUnlock, [](const Scrolls_Scriptable* scroll) {
                const ItemData_Scriptable* item = scroll ? scroll->craftType.itemReference : nullptr;
                const auto note = item ? SaveSystem::PathOf(save_files::ScrollNote(item->_ID)) : std::nullopt;
                return note && FileExists(*note);
            });
        default: return std::nullopt;
    }
}

void QuestCompleteListener::CloseWindows() const {
    if (windowsToClose.empty()) return Log::Info("[QuestCompleteListener] Нет окон для закрытия.");
    for (Object* window : windowsToClose) {
        if (!window) continue;
        window->SetActive(false);
        Log::Info("[QuestCompleteListener] Окно {} закрыто.", window->Name());
    }
}

void QuestCompleteListener::UnlockScrolls() const {
    if (scrollsToUnlock.empty()) return Log::Warning("[QuestCompleteListener] Не выбраны scrollsToUnlock.");
    for (Scrolls_Scriptable* scroll : scrollsToUnlock) {
        if (!scroll) continue;
        CraftWithScroll& blueprint = scroll->craftType;
        // Set through a reference into the scroll itself, and before `SaveScrollsData` is handed
        // that scroll below.
        blueprint.scrollUnlockedForCraft = true;
        // `unlocked` is not named here and so takes its default of true.
        const ScrollSaveData note{
            .itemID = blueprint.referencedItemID.empty() ? scroll->name : blueprint.referencedItemID,
            .requiredLevel = blueprint.requiredLevel,
            .type = scroll->scrollType,
        };
        // The scroll's own file bears the item's name, so the note goes under the item's id.
        if (blueprint.itemReference) SaveSystem::Save(save_files::ScrollNote(blueprint.itemReference->_ID), note);
        if (SaveSystem::SaveScrollsData(scroll)) Log::Info("✅ Scroll '{}' разблокирован и сохранён.", note.itemID);
    }
}

}  // namespace tide
