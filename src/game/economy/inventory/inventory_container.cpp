// Owning and wearing items. Filling the panels is in inventory_container_panels.cpp.

#include "game/economy/inventory/inventory_container.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/element.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/inventory/item_details_window.h"
#include "game/economy/inventory/item_slot.h"
#include "game/economy/inventory/resource_details_window.h"
#include "game/player/character/player.h"
#include "game/player/data/player_stats.h"

namespace tide {
namespace {

constexpr int kArmorSound = 0;
constexpr int kBladeSound = 1;
constexpr int kGunSound = 2;

// Null both for a missing item and for one without a definition, so callers cover the two cases
// with one test.
const ItemData_Scriptable* DefinitionOf(const ItemPtr& item) {
    return item ? item->baseItemData : nullptr;
}

/// Returns the sound that goes with it, or none for a kind that is not worn.
std::optional<int> PutOn(Player& player, SlotType type, const ItemPtr& item) {
    switch (type) {
        case SlotType::Armor: player.EquipArmor(item); return kArmorSound;
        case SlotType::GunWeapon:
            // Bows and guns share this slot, so the weapon type decides. The item must have its
            // definition by now, which `UseSlot` checks first.
            item->baseItemData->weaponType == WeaponType::Bow ? player.EquipBow(item) : player.EquipGun(item);
            return kGunSound;
        case SlotType::Melee: player.EquipMeleeWeapon(item); return kBladeSound;
        case SlotType::Axe: player.EquipAxe(item); return kBladeSound;
        case SlotType::PickAxe: player.EquipPickAxe(item); return kBladeSound;
        default: return {};
    }
}

// Sets what the player holds without going through the equip calls for guns, melee weapons and
// armor; tools do use them. Helmet and body armor share one field, so the later one replaces the
// other. Other kinds leave the player unchanged.
void HandOver(Player& player, const ItemPtr& item) {
    switch (item->baseItemData->craftItemType) {
        case CraftItemType::GunWeapon: player.equippedGun = item; break;
        case CraftItemType::MeleeWeapon: player.equippedMeleeWeapon = item; break;
        case CraftItemType::Helmet:
        case CraftItemType::BodyArmor: player.equippedArmor = item; break;
        case CraftItemType::Axe: player.EquipAxe(item); break;
        case CraftItemType::PickAxe: player.EquipPickAxe(item); break;
        default: break;
    }
}

// A null definition is passed on as well, so that the widget is updated when nothing is worn.
void ShowWorn(ArmorSlot& widget, const ItemPtr& item) {
    widget.Show(DefinitionOf(item));
    if (DefinitionOf(item)) Log::Info("{}", item->baseItemData->itemName);
}

// Takes a pointer because the tool widgets may be unassigned. That is logged only when there is a
// tool to show; without one, a missing widget passes silently.
void ShowTool(ArmorSlot* widget, const ItemPtr& tool, std::string_view noWidget, std::string_view noDefinition) {
    if (tool && !widget) Log::Error("{}", noWidget);
    if (tool && !tool->baseItemData) Log::Error("{}", noDefinition);
    if (widget) widget->Show(DefinitionOf(tool));
}

}  // namespace

void Inventory_Container::OnCreate() {
    resourceDetailsWindow->Init(*this);
}

void Inventory_Container::OnEnable() {
    // The window may have been hidden with one of these still over it.
    itemDetailsWindow->Hide();
    resourceDetailsWindow->root->SetActive(false);

    // Asking for no slots still brings each pool up to its smallest size, and adds nothing when
    // the window is opened again. `ListAllSlots` has to follow, because `GrowPool` refreshes
    // `allSlots` only once that has entries.
    GrowPool(itemSlots, 0, *resourcesContent);
    GrowPool(equiepmentSlots, 0, *equipmentContent);
    GrowPool(ammoSlots, 0, *ammoContent);
    ListAllSlots();
    SetCharacterStats();
    ChangePanel(RESOURCES_PANEL);
    CheckAllEquipmentSlots();
}

// Null when this container shows `overrideData` and none has been set; `CheckEquipment` tests for
// that.
InventoryData* Inventory_Container::ActiveData() const {
    return mainInventory ? gamePlayController->inventoryData : overrideData;
}

void Inventory_Container::AddItemToInventory(ItemPtr item) {
    if (!item) return;
    // The definition is looked up from the ID before the item is added, since `CheckEquipment`
    // leaves out items without one.
    item->baseItemData = gamePlayController->allItemsData->GetItemByID(item->baseItemDataID);
    ActiveData()->AddItem(std::move(item));
    gamePlayController->saveController->SaveInventoryData();
    CheckEquipment();
}

// `item` is the method's own copy, so refilling the slot it was read from cannot change it midway.
// An item that is not in the active list changes nothing.
void Inventory_Container::RemoveItemFromInventory(ItemPtr item) {
    std::vector<ItemPtr>& items = ActiveData()->itemInstances;
    if (std::ranges::find(items, item) == items.end()) return;
    // The player's own items are removed through the controller; an override list is edited
    // directly.
    if (mainInventory) {
        gamePlayController->RemoveOwnedItem(item);
    } else {
        std::erase(items, item);
    }
    CheckEquipment();
    CheckAllEquipmentSlots();
    SetCharacterStats();
}

void Inventory_Container::SetEquippedItem(ItemPtr selectedItem) {
    if (!DefinitionOf(selectedItem)) return Log::Warning("⚠️ SetEquippedItem: selectedItem или baseItemData пустой.");
    for (const ItemPtr& item : ActiveData()->itemInstances) {
        if (DefinitionOf(item) && item->baseItemData->craftItemType == selectedItem->baseItemData->craftItemType) {
            // Only items of the same kind are touched: wearing a second axe clears the mark on the
            // first and leaves the gun's alone.
            item->isEquipped = item == selectedItem;
        }
    }
    // Without a player the marks are still changed and saved.
    if (Player* player = gamePlayController->player) HandOver(*player, selectedItem);
    gamePlayController->saveController->SaveInventoryData();
    CheckEquipment();
}

void Inventory_Container::UseSlot(SlotType type, ItemPtr item, ItemSlot& slot) {
    // The definition may not be resolved yet, so this comes before the test that gives up without
    // one.
    if (item) item->EnsureBaseItemData(*gamePlayController);
    if (!DefinitionOf(item)) return;
    // One slot per type stays selected, so the others of this type are released first.
    for (ItemSlot* other : equiepmentSlots) {
        if (other->slotType == type) other->Unselected();
    }
    Player& player = *gamePlayController->player;
    // A slot type that is not worn gives no sound and skips `SetEquippedItem`, but its slot is
    // still selected below.
    if (const std::optional<int> sound = PutOn(player, type, item)) {
        gamePlayController->soundManager->EquipSound(*sound);
        SetEquippedItem(item);
    }
    // `SetEquippedItem` clears and refills the equipment slots through `CheckEquipment`, so the
    // selection is applied after it.
    slot.Selected();
    gamePlayController->saveController->SaveInventoryData();
    // Refreshing his statistics would also stand him up: a dead hero waits for his revival at home.
    if (player.alive) player.SetProperties();
    CheckAllEquipmentSlots();
    SetCharacterStats();
}

// Reads what the player holds, not the items' `isEquipped` marks, so it has to run after the
// player has been given the item.
void Inventory_Container::CheckAllEquipmentSlots() {
    const Player* player = gamePlayController->player;
    if (!player) return;
    ShowWorn(*weaponSlot, player->equippedGun);
    ShowWorn(*meleeSlot, player->equippedMeleeWeapon);
    ShowWorn(*armorSlot, player->equippedArmor);
    ShowTool(axeSlot, player->equippedAxe, "axeSlot не назначен в Inventory_Container!",
             "equippedAxe.baseItemData == null");
    ShowTool(pickAxeSlot, player->equippedPickAxe, "pickAxeSlot не назначен в Inventory_Container!",
             "equippedPickAxe.baseItemData == null");
}

void Inventory_Container::SetCharacterStats() {
    const Player* player = gamePlayController->player;
    if (!player) return;
    const ItemData_Scriptable* gun = DefinitionOf(player->equippedGun);
    healthStat->text = std::to_string(gamePlayController->playerStats->playerMaxHealth);
    meleeDamageStat->text = std::to_string(player->currentAttack);
    armorStat->text = std::to_string(player->currentDefence);
    // This is the gun's base damage from its definition, without the item's own bonus; "0" stands
    // for no gun.
    gunWeaponDamageStat->text = gun ? std::to_string(gun->baseDamage) : "0";
}

void Inventory_Container::ShowGrass(bool shown) {
    if (const Player* player = gamePlayController->player; player && player->grass) player->grass->SetActive(shown);
}

void Inventory_Container::UpdateInventoryBadge() {
    // Only what has a slot to tap counts, or the badge could never be dismissed.
    const auto isNewItem = [](const ItemPtr& item) {
        return DefinitionOf(item) && item->isNew && item->baseItemData->craftItemType != CraftItemType::Cannon;
    };
    // For resources the mark sits on the shared definition, not on an item, so the owned amount
    // must be tested too.
    const auto isNewResource = [this](const ItemData_Scriptable& definition) {
        return definition.isNew && definition.craftItemType == CraftItemType::Resource &&
               gamePlayController->resourcesData->GetResourceAmount(definition.itemName) > 0;
    };
    // Looks at the player's own inventory even when this container shows `overrideData`.
    const bool newItems = std::ranges::any_of(gamePlayController->inventoryData->itemInstances, isNewItem);
    const bool newResources = std::ranges::any_of(gamePlayController->allItemsData->item, isNewResource);
    Log::Info("NEW ITEMS HAVE {0}", newItems ? "True" : "False");
    if (inventoryButton) inventoryButton->Children()[1]->SetActive(newItems || newResources);
}

// Goes through the resource slots only, and does not stop at the first match. The button's badge
// is left as it is until `UpdateInventoryBadge` runs.
void Inventory_Container::RemoveNewItemBadgeFromSlot(std::string_view resourceName) {
    for (ItemSlot* slot : itemSlots) {
        if (slot->itemName != resourceName) continue;
        Log::Info("{}", resourceName);
        if (slot->itemInstance) slot->itemInstance->isNew = false;
        if (slot->itemData) slot->itemData->isNew = false;
        slot->newBadge->SetActive(false);
    }
}

}  // namespace tide
