#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/data/item_instance.h"

namespace tide {

struct ShipData_Scriptable;

/// Whether a cannon slot's entry holds a cannon. An empty slot comes back from a file as an item without a definition.
inline bool IsFitted(const ItemPtr& entry) {
    return entry && entry->baseItemData;
}

/// One ship that the player owns.
struct ShipInstance {
    std::string uniqueID;
    std::string baseShipID;
    ShipData_Scriptable* baseShipData = nullptr;  ///< Null for a saved ship of a type that the game does not know.
    int currentHealth = 0;
    bool isEquipped = false;
    std::vector<ItemPtr> equippedCannons;  ///< An entry for each slot.

    ShipInstance() = default;
    explicit ShipInstance(ShipData_Scriptable& baseData);

    void EnsureBaseData(const GamePlayController& gpc);
    /// Makes a freshly loaded ship whole: links its type and cannons, and gives it exactly its type's slots.
    /// Returns the cannons for which it has no slot.
    std::vector<ItemPtr> Restore(const GamePlayController& gpc);

    void SetCannon(ItemPtr cannon, int slotIndex);
    bool HasSlot(int slotIndex) const { return slotIndex >= 0 && slotIndex < std::ssize(equippedCannons); }
    std::optional<int> FirstEmptySlot() const;
    bool HasCannon() const;

    void Describe(Fields& fields);
};

/// The fleet, the harbor's windows and a ship at sea all hold the same record.
using ShipPtr = std::shared_ptr<ShipInstance>;

/// The ships that the player owns. One of an unknown type stays in the file, but is neither listed nor sailed.
struct PlayerShipsData {
    std::vector<ShipPtr> ownedShips;

    std::vector<ShipPtr> KnownShips() const;
    ShipPtr GetEquippedShip() const;
    /// Makes `ship` the only one that is equipped.
    void Equip(const ShipPtr& ship);

    void Describe(Fields& fields);
};

}  // namespace tide
