// The slot pools of the inventory window, and what fills them.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_container.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/resources_data.h"
#include "game/economy/inventory/grid_rows.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/economy/inventory/item_slot.h"

namespace tide {
namespace {

// `GrowPool` raises smaller requests to this, so a pool it has served holds at least 16 slots.
constexpr int kSmallestPool = 16;
constexpr Color kCurrentTabTint{0.5f, 0.5f, 0.5f, 1};

void Clear(const Inventory_Container::Slots& pool) {
    for (ItemSlot* slot : pool) slot->ClearSlot();
}

/// The items that are not resources. Those without a definition are reported and left out.
std::vector<ItemPtr> EquipmentIn(const InventoryData& inventory) {
    std::vector<ItemPtr> equipment;
    // The index counts skipped entries too, so a warning gives the true position in
    // `itemInstances`.
    for (int index = 0; const ItemPtr& item : inventory.itemInstances) {
        if (!item) {
            Log::Warning("[CheckEquipment] itemInstances[{0}] == null", index);
        } else if (!item->baseItemData) {
            Log::Warning("[CheckEquipment] itemInstances[{0}].baseItemData == null", index);
        } else if (item->baseItemData->craftItemType != CraftItemType::Resource) {
            equipment.push_back(item);
        }
        ++index;
    }
    return equipment;
}

}  // namespace

// Pools only grow, and their slots are reused. With 16 slots, a request for 20 creates 4; a later
// request for 5 is raised to 16, creates none and leaves the pool at 20.
void Inventory_Container::GrowPool(Slots& pool, int required, Element& content) {
    required = std::max(required, kSmallestPool);
    while (std::ssize(pool) < required) {
        ItemSlot& slot = *Instantiate(slotPrefab, content.object()).Get<ItemSlot>();
        slot.inventory = this;
        slot.ClearSlot();
        pool.push_back(slot);
    }
    // The height follows the slots asked for, not the size of the pool, so a pool that was once
    // longer does not keep the content tall.
    FitGridRows(*content.object().Get<GridLayout>(), required);
    // `allSlots` is a copy and would miss the new slots. While it is empty the window has not been
    // opened, and it stays so.
    if (!allSlots.empty()) ListAllSlots();
}

void Inventory_Container::ListAllSlots() {
    // Ammo slots are left out, so the searches and the layout that use `allSlots` do not reach
    // them.
    allSlots = itemSlots;
    allSlots.insert(allSlots.end(), equiepmentSlots.begin(), equiepmentSlots.end());
}

void Inventory_Container::ShowContent(Element& content) {
    scrollRect->content = content;
    scrollRect->SetVerticalPosition(1);
}

void Inventory_Container::ChangePanel(int panel) {
    // Must come first: `CheckEquipment` below reads the filter, and would otherwise show only part
    // of the items.
    filter_.reset();
    for (int i = 0; i < std::ssize(panels); ++i) {
        if (panels[i]) panels[i]->SetActive(i == panel);
        // `panelsButtons` is read with the index of `panels`, so it must be at least as long, with
        // empty entries for panels that have no button.
        if (!panelsButtons[i]) continue;
        // The current tab's button is switched off, so it cannot be pressed again.
        panelsButtons[i]->Get<Button>()->interactable = i != panel;
        panelsButtons[i]->Children().front()->Get<Image>()->color = i == panel ? kCurrentTabTint : kWhite;
    }
    if (panel == RESOURCES_PANEL) CheckResources();
    if (panel == AMMO_PANEL) CheckAmmo();
    if (panel == ITEMS_PANEL) {
        CheckEquipment();
        ShowContent(*equipmentContent);
    }
    // Raised after the panel is filled, so listeners find its slots up to date.
    OnPanelChanged.Raise(panel);
}

// Collects first and fills second, because the pool's size depends on how many are owned. With 18
// kinds owned, the pool grows to 18 if needed, is cleared as a whole and then filled from the
// front.
void Inventory_Container::FillWithResources(CraftItemType kind, Slots& pool, Element& content) {
    const ResourcesData_Scriptable& store = *gamePlayController->resourcesData;
    std::vector<ItemData_Scriptable*> owned;
    for (ItemData_Scriptable& definition : itemsInfo->itemContainer->item) {
        if (definition.craftItemType == kind && store.GetResourceAmount(definition.itemName) > 0) {
            owned.push_back(&definition);
        }
    }
    GrowPool(pool, static_cast<int>(owned.size()), content);
    // Clears all slots, not just those about to be filled, or a shorter list would leave old
    // entries behind it.
    Clear(pool);
    for (std::size_t i = 0; i < owned.size(); ++i) {
        pool[i]->SetResource(*owned[i], store.GetResourceAmount(owned[i]->itemName));
    }
    ShowContent(content);
}

void Inventory_Container::CheckResources() {
    FillWithResources(CraftItemType::Resource, itemSlots, *resourcesContent);
    for (ItemSlot* slot : itemSlots) {
        // Slots are filled from the front without gaps, so the first empty one ends the list.
        if (slot->empty) break;
        slot->slotButton->interactable = true;
        slot->newBadge->SetActive(slot->itemData->isNew);
    }
}

void Inventory_Container::CheckAmmo() {
    FillWithResources(CraftItemType::Ammo, ammoSlots, *ammoContent);
}

void Inventory_Container::CheckEquipment() {
    if (!ActiveData()) return Log::Error("[CheckEquipment] ActiveData == null — вы забыли его проинициализировать!");
    const std::vector<ItemPtr> equipment = EquipmentIn(*ActiveData());
    // Sized for all equipment before the filter is applied, so `nextSlot` cannot run past the
    // pool.
    GrowPool(equiepmentSlots, static_cast<int>(equipment.size()), *equipmentContent);
    Clear(equiepmentSlots);

    auto nextSlot = equiepmentSlots.begin();
    for (const ItemPtr& item : equipment) {
        const CraftItemType kind = item->baseItemData->craftItemType;
        // Without a filter the kind is compared with itself and passes. Skipped items do not
        // advance `nextSlot`, so the shown ones stay packed together.
        if (kind == CraftItemType::Cannon || kind != filter_.value_or(kind)) continue;
        ItemSlot& slot = **nextSlot++;
        slot.SetSlot(item);
        // The no-break space keeps "Lvl" and the number on one line.
        slot.itemCount->text = fmt::format("Lvl\u00A0{0}", item->level);
        slot.newBadge->SetActive(item->isNew);
    }
    UpdateInventoryBadge();
}

void Inventory_Container::Filter(CraftItemType kind) {
    filter_ = kind;
    CheckEquipment();
    ShowContent(*equipmentContent);
}

// Items without a definition take no slot. When the slots run out, the remaining items are not
// shown; the pools are not grown here.
void Inventory_Container::RefreshAllSlots() {
    Log::Info("♻️ Refreshing all slots");
    for (ItemSlot* slot : allSlots) {
        slot->ClearSlot();
        slot->Show();
    }
    auto nextSlot = allSlots.begin();
    for (const ItemPtr& item : ActiveData()->itemInstances) {
        if (!item->baseItemData) continue;
        if (nextSlot == allSlots.end()) return Log::Warning("⚠️ Not enough slots to display all items in inventory!");
        (*nextSlot++)->SetSlot(item);
    }
}

// Returns the first match. `allSlots` is empty until the window has been opened, so before that
// the result is null.
ItemSlot* Inventory_Container::GetSlotByItemName(std::string_view name) const {
    for (ItemSlot* slot : allSlots) {
        Log::Info("Slot name is {}", slot->itemName);
        if (slot->itemName != name) continue;
        Log::Info("Find name is {}", name);
        return slot;
    }
    Log::Info("No slot found {}", name);
    return nullptr;
}

// The result indexes `itemSlots`, not `allSlots`. It compares the scene object's name, where
// `GetSlotByItemName` compares `itemName`.
int Inventory_Container::FindResourceSlotIndex(std::string_view name) const {
    const auto found =
        std::ranges::find_if(itemSlots, [name](ItemSlot* slot) { return slot->object().Name() == name; });
    return found == itemSlots.end() ? -1 : static_cast<int>(found - itemSlots.begin());
}

void Inventory_Container::UnSelect() {
    for (ItemSlot* slot : equiepmentSlots) slot->Unselected();
}

void Inventory_Container::CheckCells() {
    for (ItemSlot* slot : itemSlots) {
        // Sets both states, so a slot hidden earlier comes back once it holds something.
        slot->parentGameObject->SetActive(slot->itemCount_int != 0);
        if (slot->itemCount_int != 0) slot->itemCount->text = std::to_string(slot->itemCount_int);
    }
}

// The match is exact and case-sensitive; another name clears nothing.
void Inventory_Container::ClearAllSlots(std::string_view type) {
    if (type == "Items") Clear(itemSlots);
    if (type == "Equipment") Clear(equiepmentSlots);
    if (type == "Ammo") Clear(ammoSlots);
}

}  // namespace tide
