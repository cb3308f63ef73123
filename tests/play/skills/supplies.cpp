/*
 * Turns a list of wanted goods into gathering, machine work and crafting, and carries these out in
 * that order. WorkPlan walks the recipe tree down to what can only be gathered, setting stock
 * already owned against each need. Obtain then executes the plan and, if something is still short,
 * makes a new one from the stock of that moment. Building and earning coins rest on Obtain.
 */
#include "tests/play/skills/supplies.h"

#include <algorithm>
#include <vector>

#include "engine/storage/enum_names.h"
#include "game/core/data/all_items_data.h"
#include "game/economy/data/building_data.h"
#include "game/economy/lumberjack/resource_container.h"
#include "game/economy/production/item_generator.h"
#include "tests/play/autoplayer.h"
#include "tests/play/skills/gathering.h"
#include "tests/play/skills/island.h"
#include "tests/play/skills/items.h"

namespace tide {
namespace {

/// A stockpile smaller than this is not worth the walk.
constexpr int kWorthFetching = 8;

struct Machine {
    const char* building;
    const char* input;
    const char* product;
};

constexpr Machine kMachines[] = {{"Sawmill", "Wood", "Board"}, {"IronPress", "Iron", "Ironplate"}};

// A machine that is not built yet is passed over by the plan, which then looks for a recipe
// instead.
bool IsBuilt(std::string_view building) {
    return BuildingNamed(building).buildingUnlocked;
}

/// All that is still to be done for some goods: first the gathering, then the machines, then the workbench.
struct WorkPlan {
    Goods toGather;
    Goods toProduce;                                   ///< By the machine's name.
    std::vector<std::pair<std::string, int>> toCraft;  ///< With the batches; ingredients come before what they make.

    void Add(const std::string& name, int amount) {
        // The stock is read once for each name and then used up across the whole plan, so two
        // needs can't count the same piece. With 5 owned, a need of 3 leaves 2 spare, and a
        // further need of 4 leaves 2 missing.
        int& spare = spare_.try_emplace(name, Owned(name)).first->second;
        const int missing = amount - spare;
        spare = std::max(0, -missing);
        if (missing <= 0) return;

        for (const Machine& machine : kMachines) {
            if (name != machine.product || !IsBuilt(machine.building)) continue;
            toProduce[machine.building] += missing;
            // Machines are planned at one piece of input for each piece of product.
            return Add(machine.input, missing);
        }
        const ItemData_Scriptable& item = *AllItemsData::Load().GetItemByName(name);
        // Something without a recipe is a raw material and ends the descent.
        if (item.itemReciept.itemReciept.empty()) {
            toGather[name] += missing;
            return;
        }
        const int perBatch = item.itemReciept.craftedCount;
        // Rounds up to whole batches. For 5 missing at 2 a batch, (5 + 2 - 1) / 2 = 3 batches make
        // 6, and the 1 left over is spare for later needs.
        const int batches = (missing + perBatch - 1) / perBatch;
        spare = batches * perBatch - missing;
        for (const auto& [ingredient, count] : IngredientsOf(item, batches)) Add(ingredient, count);
        // Added only after the recursion, which has by then entered the ingredients that need
        // crafting.
        toCraft.emplace_back(name, batches);
    }

private:
    Goods spare_;
};

void Fetch(Autoplayer& player, const std::string& name, int total) {
    // A stockpile worth the walk is emptied first; Gather below then makes up whatever is still
    // short of the total.
    if (name == "Wood" && IsBuilt("Lumberjack") &&
        SiteOf("Lumberjack").GetInChildren<ResourceContainer>()->collectedResource >= kWorthFetching) {
        CollectWarehouse(player);
        if (player.IsShown("Warehouse/Close")) player.Tap("Warehouse/Close");
    }
    if (name == "Iron" && IsBuilt("IronMiner") &&
        SiteOf("IronMiner").Get<ItemGenerator>()->createdItemsCount >= kWorthFetching) {
        Produce(player, "IronMiner", Owned(name) + 1);
    }
    const std::optional<ResourceType> kind = EnumFromName<ResourceType>(name);
    // Only names that are also resource types can be gathered, so anything else fails here.
    player.Expect(kind.has_value(), "a way to get " + name);
    Gather(player, *kind, total);
}

}  // namespace

Goods IngredientsOf(const ItemData_Scriptable& item, int batches) {
    Goods ingredients;
    for (const ItemsCount& entry : item.itemReciept.itemReciept) ingredients[entry.itemName] = entry.Count() * batches;
    return ingredients;
}

void Obtain(Autoplayer& player, const Goods& wanted) {
    WorkPlan plan;
    for (const auto& [name, amount] : wanted) plan.Add(name, amount);

    // The missing amount is added to what is owned at this moment, as Gather works towards a
    // total.
    for (const auto& [name, missing] : plan.toGather) Fetch(player, name, Owned(name) + missing);
    for (const Machine& machine : kMachines) {
        const int missing = plan.toProduce[machine.building];
        if (missing > 0) Produce(player, machine.building, Owned(machine.product) + missing);
    }
    // A machine takes all that it has room for, so the ingredients may have to be made up again.
    const auto lacks = [](const auto& entry) { return Owned(entry.first) < entry.second; };
    for (const auto& [name, batches] : plan.toCraft) {
        // Later entries may depend on this one, so crafting stops at the first that lacks
        // ingredients and the call below plans again.
        if (std::ranges::any_of(IngredientsOf(*AllItemsData::Load().GetItemByName(name), batches), lacks)) break;
        Craft(player, name, batches);
    }
    // Checks all goods together, since making one may have used up another. The recursion ends
    // when everything is owned at once.
    if (std::ranges::any_of(wanted, lacks)) Obtain(player, wanted);
}

void Build(Autoplayer& player, const Building_Scriptable& building) {
    Goods owed;
    for (const BuildingRequiredMaterials& material : building.resourceRequired) {
        // Only what has not been paid in yet is obtained, so a half-paid building costs just the
        // rest.
        owed[std::string(EnumName(material.resourceType))] = building.GetRemaining(material.resourceType);
    }
    Obtain(player, owed);
    PayFor(player, building.name);
}

void EarnCoins(Autoplayer& player, int coins) {
    constexpr int kLoad = 40;
    // Sells loads of 40 until there is enough, so he may end up with more coins than asked for.
    while (Owned("Money") < coins) {
        Obtain(player, {{"Wood", kLoad}});
        Sell(player, "Wood", kLoad);
    }
}

}  // namespace tide
