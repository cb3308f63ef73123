/*
 * Reads the item definitions once, checks them and answers lookups by id or name. Load builds a
 * static LoadedItems, whose constructor reads the file and then calls Link, which uses those same
 * lookups to find duplicates and to resolve ammunition and recipes. Lookups scan the list and
 * return pointers into it, so adding or removing definitions later could leave such pointers
 * dangling.
 */
#include "game/core/data/all_items_data.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/storage/record.h"

namespace tide {
namespace {

constexpr std::string_view kItemsFile = "items.json";

struct LoadedItems {
    LoadedItems() {
        Status status = LoadData(kItemsFile, database);
        if (status) status = database.Link();
        // A status that tests true means success, so the lines below run for a failed read as well
        // as for a failed link.
        if (status) return;
        Log::Error("{}", status.Error());
        // Link stops at its first fault, so the list may be only partly resolved and is dropped as
        // a whole.
        database.item.clear();
    }

    AllItemsData database;
};

Failure Faulty(const ItemData_Scriptable& definition, std::string_view fault) {
    return {fmt::format("{}: \"{}\": {}", kItemsFile, definition.itemName, fault)};
}

Status LinkRecipe(AllItemsData& database, ItemData_Scriptable& definition) {
    for (ItemsCount& ingredient : definition.itemReciept.itemReciept) {
        const ItemData_Scriptable* source = database.GetItemByName(ingredient.itemName);
        // Ingredients must be goods that are counted in the resource store, so an item owned
        // singly is refused like an unknown name.
        if (!source || source->IsUnique()) {
            return Faulty(definition, fmt::format("there is no resource \"{}\"", ingredient.itemName));
        }
        // Catches "abc", which Count turns into 0, as well as "0" and "-2".
        if (ingredient.Count() <= 0) {
            return Faulty(definition, fmt::format("\"{}\" is not a count", ingredient.itemCount));
        }
        ingredient.itemSprite = source->itemSprite;
    }
    return {};
}

}  // namespace

AllItemsData& AllItemsData::Load() {
    return Static<LoadedItems>().database;
}

ItemData_Scriptable* AllItemsData::GetItemByID(std::string_view id) {
    const auto found = std::find_if(item.begin(), item.end(), [id](const auto& entry) { return entry._ID == id; });
    return found == item.end() ? nullptr : &*found;
}

ItemData_Scriptable* AllItemsData::GetItemByName(std::string_view name) {
    const auto found =
        std::find_if(item.begin(), item.end(), [name](const auto& entry) { return entry.itemName == name; });
    return found == item.end() ? nullptr : &*found;
}

Status AllItemsData::Link() {
    for (ItemData_Scriptable& definition : item) {
        // Lookups return the first match, so of two entries sharing an id the second gets a
        // pointer to the first, and the fault names the second.
        if (GetItemByID(definition._ID) != &definition || GetItemByName(definition.itemName) != &definition) {
            return Faulty(definition, "its id or name is already taken");
        }
        if (!definition.ammoTypeID.empty() && !GetItemByID(definition.ammoTypeID)) {
            return Faulty(definition, fmt::format("there is no ammunition with the id \"{}\"", definition.ammoTypeID));
        }
        if (Status status = LinkRecipe(*this, definition); !status) return status;
    }
    return {};
}

void AllItemsData::Describe(Fields& fields) {
    fields("AllItems", item);
}

}  // namespace tide
