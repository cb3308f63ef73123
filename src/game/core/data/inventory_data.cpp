/*
 * Stores the owned items and answers questions about them by filtering one list. The queries go
 * through Select, which drops unlinked items before running a test, so the tests may use the
 * definition freely. Results keep the order of the list. No null is let in, neither by AddItem nor
 * by reading a save, and RemoveItem and Select rely on that.
 */
#include "game/core/data/inventory_data.h"

#include "engine/storage/fields.h"
#include "game/core/data/item_data.h"

namespace tide {
namespace {

template <class Test>
std::vector<ItemPtr> Select(const std::vector<ItemPtr>& items, Test test) {
    std::vector<ItemPtr> matches;
    for (const ItemPtr& item : items) {
        if (item->baseItemData && test(*item)) matches.push_back(item);
    }
    return matches;
}

// When several items match and are equipped, the earliest in the list wins; null means that there
// is none.
template <class Test>
ItemPtr FirstEquipped(const std::vector<ItemPtr>& items, Test test) {
    for (const ItemPtr& item : Select(items, test)) {
        if (item->isEquipped) return item;
    }
    return nullptr;
}

bool IsWeapon(const ItemInstance& item) {
    return item.baseItemData->gunweapon || item.baseItemData->meleeweapon;
}

bool IsArmor(const ItemInstance& item) {
    return item.baseItemData->armor;
}

}  // namespace

void InventoryData::AddItem(ItemPtr item) {
    if (item) itemInstances.push_back(std::move(item));
}

// The id is taken by value because callers pass the item's own uniqueID, which could be destroyed
// with the item while the remaining ones are still being compared.
bool InventoryData::RemoveItem(std::string uniqueID) {
    return std::erase_if(itemInstances, [&](const ItemPtr& item) { return item->uniqueID == uniqueID; }) > 0;
}

std::vector<ItemPtr> InventoryData::GetWeapons() const {
    return Select(itemInstances, IsWeapon);
}

std::vector<ItemPtr> InventoryData::GetArmors() const {
    return Select(itemInstances, IsArmor);
}

std::vector<ItemPtr> InventoryData::GetEquippedItems() const {
    return Select(itemInstances, [](const ItemInstance& item) { return item.isEquipped; });
}

ItemPtr InventoryData::GetEquippedWeapon() const {
    return FirstEquipped(itemInstances, IsWeapon);
}

ItemPtr InventoryData::GetEquippedArmor() const {
    return FirstEquipped(itemInstances, IsArmor);
}

ItemPtr InventoryData::GetEquippedAxe() const {
    return FirstEquipped(itemInstances, [](const ItemInstance& item) { return item.baseItemData->axe; });
}

ItemPtr InventoryData::GetEquippedPickAxe() const {
    return FirstEquipped(itemInstances, [](const ItemInstance& item) { return item.baseItemData->pickAxe; });
}

// Counts items whether they are worn or not.
bool InventoryData::ContainsItemByID(std::string_view id) const {
    return !Select(itemInstances, [id](const ItemInstance& item) { return item.baseItemData->_ID == id; }).empty();
}

void InventoryData::Describe(Fields& fields) {
    fields("itemInstances", itemInstances);
    // A null read from a save is removed at once, since the other methods dereference entries
    // without a test.
    if (fields.IsReading()) std::erase(itemInstances, nullptr);
}

}  // namespace tide
