/*
 * Checks the data of a running game for states that contradict each other. Three functions look at
 * counts, at items and at what the hero wears; each returns a description of the first fault it
 * meets, or an empty string. `FaultInHoldings` calls them in turn and passes on the first
 * description that is not empty.
 */
#include "tests/support/holdings.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/scene/find.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/item_data.h"
#include "game/core/data/resources_data.h"
#include "game/economy/production/item_generator.h"
#include "game/economy/production/item_processor.h"
#include "game/player/character/player.h"
#include "game/player/data/perks_data.h"
#include "game/sea/data/fleet.h"

namespace tide {
namespace {

// Gathers every count with a label into one list and scans it at the end, so a new count needs
// only another entry. With several faults, the earliest entry is the one reported.
std::string FaultInCounts(const GamePlayController& game) {
    std::vector<std::pair<std::string, int>> counts{{"the purse", game.gameData->money},
                                                    {"perk points", game.perksData->mainPerksPoint},
                                                    {"additional perk points", game.perksData->additionalPerksPoints}};
    for (const auto& entry : game.resourcesData->resources) counts.emplace_back(entry.resourceName, entry.amount);
    for (const ItemPtr& item : game.inventoryData->itemInstances) counts.emplace_back("durability", item->durability);
    for (const ShipPtr& ship : game.playerShipsData->ownedShips) counts.emplace_back("a hull", ship->currentHealth);
    for (const ItemProcessor* machine : FindAll<ItemProcessor>()) {
        // The smaller of the two is negative whenever either is: an input of 3 and an output of -1
        // give -1.
        counts.emplace_back(machine->object().Name(), std::min(machine->CurrentInput(), machine->CurrentOutput()));
    }
    for (const ItemGenerator* station : FindAll<ItemGenerator>()) {
        counts.emplace_back(station->object().Name(),
                            std::min({station->currentCount, station->transformedCount, station->createdItemsCount}));
    }
    for (const auto& [name, count] : counts) {
        if (count < 0) return fmt::format("a count of {} for {}", count, name);
    }
    return {};
}

std::string FaultInItems(const GamePlayController& game) {
    std::vector<ItemPtr> items = game.inventoryData->itemInstances;
    for (const ShipPtr& ship : game.playerShipsData->ownedShips) {
        // Cannons on ships join the inventory's items, so that one both fitted and still carried
        // shows up as a duplicate. Slots without a fitted cannon are left out.
        std::ranges::copy_if(ship->equippedCannons, std::back_inserter(items), IsFitted);
    }
    std::set<std::string> seen;
    for (const ItemPtr& item : items) {
        if (!item->baseItemData) return "an item without a definition";
        // `insert` reports false when the id was seen before. The definition was checked first
        // because the message takes the name from it.
        if (!seen.insert(item->uniqueID).second) return item->baseItemData->itemName + " in two places";
    }
    return {};
}

std::string FaultInWhatIsWorn(const GamePlayController& game) {
    std::set<CraftItemType> kinds;
    for (const ItemPtr& item : game.inventoryData->GetEquippedItems()) {
        // Only one item of each kind may be equipped, so a second of the same kind fails to
        // insert.
        if (!kinds.insert(item->baseItemData->craftItemType).second) {
            return item->baseItemData->itemName + " worn beside another of its kind";
        }
    }
    const Player& hero = *game.player;
    for (const ItemPtr& worn :
         {hero.equippedGun, hero.equippedMeleeWeapon, hero.equippedArmor, hero.equippedAxe, hero.equippedPickAxe}) {
        // A slot that holds nothing, or an item without a definition, counts as empty.
        if (!worn || !worn->baseItemData) continue;
        // Compares pointers, so the hero must wear the very instance that the inventory holds,
        // exactly once; an equal copy would count 0.
        if (!worn->isEquipped || std::ranges::count(game.inventoryData->itemInstances, worn) != 1) {
            return worn->baseItemData->itemName + " worn, but not so in the inventory";
        }
    }
    return {};
}

}  // namespace

std::string FaultInHoldings() {
    const GamePlayController* game = GamePlayController::Find();
    // With no controller there is nothing to check, which counts as no fault.
    if (!game) return {};
    // The order matters: `FaultInWhatIsWorn` reads definitions unchecked, after `FaultInItems` has
    // returned on any inventory item without one.
    for (const auto find : {FaultInCounts, FaultInItems, FaultInWhatIsWorn}) {
        if (std::string fault = find(*game); !fault.empty()) return fault;
    }
    return {};
}

}  // namespace tide
