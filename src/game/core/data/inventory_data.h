#pragma once

#include <string_view>
#include <vector>

#include "game/core/data/item_instance.h"

namespace tide {

/// The items that the player owns. The queries skip an item whose definition is not linked.
struct InventoryData {
    std::vector<ItemPtr> itemInstances;

    void AddItem(ItemPtr item);
    /// Returns whether it was there. For the player's own items, use `GamePlayController::RemoveOwnedItem`.
    bool RemoveItem(std::string uniqueID);

    std::vector<ItemPtr> GetWeapons() const;
    std::vector<ItemPtr> GetArmors() const;
    std::vector<ItemPtr> GetEquippedItems() const;

    ItemPtr GetEquippedWeapon() const;
    ItemPtr GetEquippedArmor() const;
    ItemPtr GetEquippedAxe() const;
    ItemPtr GetEquippedPickAxe() const;

    /// By the id of the definition.
    bool ContainsItemByID(std::string_view id) const;

    void Describe(Fields& fields);
};

}  // namespace tide
