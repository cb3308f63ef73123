#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/core/data/all_items_data.h"

namespace tide {

/// Puts an item database within reach of a window.
class AllItemsContainer : public Component {
public:
    AllItemsData* itemContainer = nullptr;

    ItemData_Scriptable* GetItemByName(std::string_view name) const {
        return itemContainer ? itemContainer->GetItemByName(name) : nullptr;
    }
};

}  // namespace tide
