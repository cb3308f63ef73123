// What a beaten wave pays.

#include <algorithm>
#include <memory>

#include "engine/math/random.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/item_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/save/save_controller.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/player/waves/wave_controller.h"

namespace tide {
namespace {

using Pool = std::vector<const WaveReward*>;

// Draws one entry in proportion to its weight, by walking a random point down the summed weights.
// With weights 1 and 3 and a random value of 0.5, the rest starts at 2; the first entry leaves 1,
// the second leaves -2 and is drawn. Negative weights count as 0.
const WaveReward* DrawByWeight(const Pool& pool) {
    float total = 0;
    for (const WaveReward* rule : pool) total += std::max(rule->weight, 0.0f);
    float rest = Random().Value() * total;
    for (const WaveReward* rule : pool) {
        rest -= std::max(rule->weight, 0.0f);
        if (rest <= 0) return rule;
    }
    // Reached when rounding keeps the rest above zero; the caller then gives nothing for that
    // roll.
    return nullptr;
}

// Every entry first has to pass its own chance, then one of those that passed is picked, so a roll
// yields one entry at most.
const WaveReward* DrawByChance(const Pool& pool) {
    Pool candidates;
    for (const WaveReward* rule : pool) {
        if (Random().Value() <= rule->dropChance) candidates.push_back(rule);
    }
    return candidates.empty() ? nullptr : Random().Pick(candidates);
}

}  // namespace

std::vector<GeneratedReward> WaveController::GrantWaveRewards(const Wave& wave) {
    std::vector<GeneratedReward> shown;
    const auto give = [&](const WaveReward& rule) {
        GiveToPlayer(*rule.item, Random().Range(rule.amountMin, rule.amountMax + 1), shown);
    };

    Pool pool;
    for (const WaveReward& rule : wave.rewards) {
        // Guaranteed rewards are paid at once and stay out of the pool. The pool is not reduced by
        // the rolls below, so one entry can be drawn several times.
        if (rule.item) rule.guaranteed ? give(rule) : pool.push_back(&rule);
    }
    // A single positive weight switches the whole pool to weights, and `dropChance` is then
    // ignored.
    const bool isWeighted = std::ranges::any_of(pool, [](const WaveReward* rule) { return rule->weight > 0; });
    for (int roll = 0; roll < wave.randomRolls; ++roll) {
        if (const WaveReward* drawn = isWeighted ? DrawByWeight(pool) : DrawByChance(pool)) give(*drawn);
    }
    return shown;
}

void WaveController::GiveToPlayer(ItemData_Scriptable& item, int amount, std::vector<GeneratedReward>& shown) {
    if (amount <= 0) return;
    GamePlayController& controller = *gamePlayController;
    if (item.craftItemType == CraftItemType::Resource || item.craftItemType == CraftItemType::Ammo) {
        controller.resourcesData->AddResourceAmount(item.itemName, amount);
        controller.saveController->SaveResources();
    } else if (item.craftItemType == CraftItemType::Money) {
        controller.gameData->money += amount;
        controller.saveController->SaveGameData();
    } else {
        Inventory_Container& inventory = *controller.inventory_Container;
        // Each unit becomes an instance of its own, and the slots are refreshed once after the
        // last.
        for (int i = 0; i < amount; ++i) inventory.AddItemToInventory(std::make_shared<ItemInstance>(item));
        inventory.RefreshAllSlots();
    }

    // Payments of the same item share one line: 3 and then 2 are shown as 5.
    const auto line = std::ranges::find(shown, item.itemName, &GeneratedReward::itemName);
    if (line != shown.end()) {
        line->amount += amount;
    } else {
        // The item's own icon is that of the trade balance, which this money does not go to.
        const bool isCash = item.craftItemType == CraftItemType::Money;
        shown.push_back({item.itemName, isCash ? Sprite("cash") : item.itemSprite, amount});
    }
}

}  // namespace tide
