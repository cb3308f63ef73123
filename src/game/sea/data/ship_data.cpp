/*
 * Reads the catalogue of ship types from ships.json and finds types in it by id. Load builds the
 * catalogue through LoadedCatalogue, whose constructor does the reading, and the Describe methods
 * tie the file's keys to the fields.
 */
#include "game/sea/data/ship_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/storage/record.h"
#include "game/core/data/all_items_data.h"

namespace tide {
namespace {

struct LoadedCatalogue : AllShipsData {
    LoadedCatalogue() {
        // Turns an item's name in the file into a pointer to its entry in the item catalogue, so
        // reading ships brings in the items first.
        const auto findItem = [](std::string_view name) { return AllItemsData::Load().GetItemByName(name); };
        const Status read = LoadData("ships.json", ships, DataLinks().Add<ItemData_Scriptable>(findItem));
        if (!read) Log::Error("{}", read.Error());
    }
};

}  // namespace

void ShipRewardEntry::Describe(Fields& fields) {
    fields("item", itemData);
    fields("type", rewardType);
    fields("min", minAmount, {.min = 0});
    fields("max", maxAmount, {.min = 0});
}

void ShipData_Scriptable::Describe(Fields& fields) {
    fields("id", shipID);
    fields("name", shipName);
    fields("health", maxHealth, {.min = 1});
    fields("speed", moveSpeed, {.min = 0});
    fields("turnRate", rotationSpeed, {.min = 0});
    fields("cannonSlots", cannonSlots, {.min = 0});
    fields("repairCostPerHP", repairCostPerHP, {.min = 0});
    fields("cannon", builtInCannon);
    fields("rewards", rewards);
    // Derived from the id, so it must come after the id is read: "sloop" gives "ship.sloop".
    localizationKey = "ship." + shipID;
}

AllShipsData& AllShipsData::Load() {
    return Static<LoadedCatalogue>();
}

ShipData_Scriptable* AllShipsData::GetShipByID(std::string_view id) {
    // Gives the first match if an id occurs twice. The result points into the vector, so growing
    // or reordering the list would leave it dangling.
    const auto found = std::ranges::find(ships, id, &ShipData_Scriptable::shipID);
    return found == ships.end() ? nullptr : &*found;
}

}  // namespace tide
