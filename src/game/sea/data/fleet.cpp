/*
 * Holds the state of the player's ships: the link to a ship's type, its health, its cannon slots
 * and which ship is equipped. A ship keeps its type both as an id and as a pointer, and a loaded
 * one must pass through Restore before its slots match that type. Slots are judged by IsFitted, so
 * a null entry and an item without a definition both count as empty. The fleet hands out shared
 * pointers, so a change made through one of them reaches the owned ship itself.
 */
#include "game/sea/data/fleet.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/fields.h"
#include "game/core/controller/game_play_controller.h"
#include "game/sea/data/ship_data.h"

namespace tide {

ShipInstance::ShipInstance(ShipData_Scriptable& baseData)
    : uniqueID(NewUniqueID()),
      baseShipID(baseData.shipID),
      baseShipData(&baseData),
      currentHealth(baseData.maxHealth),
      equippedCannons(baseData.cannonSlots) {}

void ShipInstance::EnsureBaseData(const GamePlayController& gpc) {
    // An id that the catalogue does not have leaves the pointer null, which KnownShips later
    // filters on.
    if (!baseShipData) baseShipData = gpc.shipDatabase->GetShipByID(baseShipID);
}

std::vector<ItemPtr> ShipInstance::Restore(const GamePlayController& gpc) {
    EnsureBaseData(gpc);
    // Without a type there is no limit to apply, so health and cannons stay as they were loaded.
    if (!baseShipData) return {};
    // With a maximum of 100, a saved 120 becomes 100 and a saved -5 becomes 0.
    currentHealth = std::clamp(currentHealth, 0, baseShipData->maxHealth);

    std::vector<ItemPtr> surplus;
    for (int slot = 0; slot < std::ssize(equippedCannons); ++slot) {
        const ItemPtr& entry = equippedCannons[slot];
        // The definition has to be linked before IsFitted is asked, or a loaded cannon beyond the
        // last slot would pass for an empty entry and be lost in the resize.
        if (entry && !entry->baseItemDataID.empty()) entry->EnsureBaseItemData(gpc);
        if (slot >= baseShipData->cannonSlots && IsFitted(entry)) surplus.push_back(entry);
    }
    // Cuts or pads with null entries. Five saved entries on a type with three slots lose indexes 3
    // and 4, whose cannons live on in surplus; two saved entries gain an empty third.
    equippedCannons.resize(baseShipData->cannonSlots);
    return surplus;
}

void ShipInstance::SetCannon(ItemPtr cannon, int slotIndex) {
    if (!HasSlot(slotIndex)) return Log::Warning("❌ Invalid cannon slot index.");
    equippedCannons[slotIndex] = std::move(cannon);
}

std::optional<int> ShipInstance::FirstEmptySlot() const {
    // For cannon, empty, cannon this finds index 1.
    const auto empty = std::ranges::find_if_not(equippedCannons, IsFitted);
    if (empty == equippedCannons.end()) return {};
    return static_cast<int>(empty - equippedCannons.begin());
}

bool ShipInstance::HasCannon() const {
    return std::ranges::any_of(equippedCannons, IsFitted);
}

void ShipInstance::Describe(Fields& fields) {
    fields("uniqueID", uniqueID);
    fields("baseShipID", baseShipID);
    fields("baseShipData", baseShipData);
    fields("currentHealth", currentHealth);
    fields("isEquipped", isEquipped);
    fields("equippedCannons", equippedCannons);
}

std::vector<ShipPtr> PlayerShipsData::KnownShips() const {
    std::vector<ShipPtr> known;
    std::ranges::copy_if(ownedShips, std::back_inserter(known),
                         [](const ShipPtr& ship) { return ship && ship->baseShipData; });
    return known;
}

ShipPtr PlayerShipsData::GetEquippedShip() const {
    // Searching the known ships only means that an equipped ship of an unknown type is passed
    // over, and the result may be null although a flag is set.
    for (const ShipPtr& ship : KnownShips()) {
        if (ship->isEquipped) return ship;
    }
    return nullptr;
}

void PlayerShipsData::Equip(const ShipPtr& ship) {
    for (const ShipPtr& owned : ownedShips) {
        // Compares pointers, not ids. A ship that is not in the list, or null, leaves the whole
        // fleet unequipped.
        if (owned) owned->isEquipped = owned == ship;
    }
}

void PlayerShipsData::Describe(Fields& fields) {
    fields("ownedShips", ownedShips);
}

}  // namespace tide
