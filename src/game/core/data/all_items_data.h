#pragma once

#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "game/core/data/item_data.h"

namespace tide {

/// The item database. Others point at its definitions, so the list does not change once it is loaded.
struct AllItemsData {
    std::vector<ItemData_Scriptable> item;

    /// The game's database, read on first use. When its file is faulty, that is logged and the database is empty.
    static AllItemsData& Load();

    /// Both compare exactly, and answer null when nothing matches.
    ItemData_Scriptable* GetItemByID(std::string_view id);
    ItemData_Scriptable* GetItemByName(std::string_view name);

    /// Resolves the names that freshly read definitions give each other, and fails on the first faulty one.
    Status Link();
    void Describe(Fields& fields);
};

}  // namespace tide
