/*
 * Fills the lists of the workbench, the store, the bag and the harbor with sample entries, so that
 * their pictures are there when the windows are painted at load. Each list is reached through the
 * game controller and skipped if its window or its container is absent. The entries are made from
 * the same prefabs that the windows hold, and are returned in two groups that the caller must
 * destroy or hide.
 */
#include <vector>

#include "content/windows/items/item_windows.h"
#include "engine/scene/prefab.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/economy/crafting/craft_system.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/economy/inventory/item_slot.h"
#include "game/economy/trade/inventory_ui.h"
#include "game/economy/trade/store_manager.h"
#include "game/sea/data/ship_data.h"
#include "game/sea/harbor/ship_manager_ui.h"

namespace tide {
namespace {

// Takes the icon field as a template argument, so that each slot type yields a plain function that
// fits the `iconOf` parameter of FillForRehearsal. The result is null if the entry has no such
// slot or its icon is not set.
template <typename Slot, Ref<Image> Slot::*icon>
Image* IconOf(const Object& entry) {
    const Slot* slot = entry.Get<Slot>();
    return slot ? (slot->*icon).Get() : nullptr;
}

/// Puts in `list` one entry of `prefab` for every item, showing its icon, where `iconOf` finds it.
void FillForRehearsal(const GamePlayController& game, const Prefab& prefab, Object& list,
                      Image* (*iconOf)(const Object&), std::vector<Ref<Object>>& entries) {
    for (const ItemData_Scriptable& item : game.allItemsData->item) {
        Object& entry = Instantiate(prefab, list);
        if (Image* icon = iconOf(entry)) RarityTile::Fill(*icon, &item);
        // Recorded even when no icon was found, so that the caller can still clear the entry away.
        entries.emplace_back(entry);
    }
}

}  // namespace

RehearsalEntries AddRehearsalEntries(const GamePlayController& game) {
    RehearsalEntries made;
    std::vector<Ref<Object>>& entries = made.spent;
    // Without the list of items nothing is made, not even the ships.
    if (!game.allItemsData) return made;
    if (game.craftingPanel) {
        // The panel can hold several crafting systems, and each has its own list and prefab, so
        // each gets a full set of entries.
        for (const CraftSystem* craft : game.craftingPanel->GetAllInChildren<CraftSystem>(Among::All)) {
            if (!craft->craftableWindow) continue;
            FillForRehearsal(game, craft->craftablePrefab, *craft->craftableWindow, IconOf<CraftSlot, &CraftSlot::icon>,
                             entries);
        }
    }
    if (const StoreManager* store = game.weaponStore ? game.weaponStore->Get<StoreManager>() : nullptr;
        store && store->shopInventoryUI && store->shopInventoryUI->contentGrid) {
        const InventoryUI& goods = *store->shopInventoryUI;
        // The store alone puts its entries in `kept`; the other lists use `spent`.
        FillForRehearsal(game, goods.slotPrefab, *goods.contentGrid, IconOf<SlotButton, &SlotButton::icon>, made.kept);
    }
    if (const Inventory_Container* bag = game.inventory_Container.Get(); bag && bag->resourcesContent) {
        FillForRehearsal(game, bag->slotPrefab, bag->resourcesContent->object(),
                         IconOf<ItemSlot, &ItemSlot::itemIconContainer>, entries);
    }
    if (const ShipManagerUI* harbor = game.harborPanel ? game.harborPanel->Get<ShipManagerUI>() : nullptr;
        harbor && harbor->shipListParent && game.shipDatabase) {
        for (const ShipData_Scriptable& type : game.shipDatabase->ships) {
            // The raiders' ships, armed from the start, never lie in the harbor.
            if (type.builtInCannon.baseDamage > 0) continue;
            Object& entry = Instantiate(harbor->shipListItemPrefab, *harbor->shipListParent);
            // Unlike the item slots, a ship entry is used without a check: the harbor's prefab
            // must carry a ShipPrefabUI with its icon set.
            entry.Get<ShipPrefabUI>()->shipIcon->sprite = type.shipIcon;
            entries.emplace_back(entry);
        }
    }
    return made;
}

}  // namespace tide
