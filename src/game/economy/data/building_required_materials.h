#pragma once

#include "engine/storage/fields.h"
#include "game/core/data/enums.h"

namespace tide {

/// One line of a price that is paid in goods.
struct BuildingRequiredMaterials {
    ResourceType resourceType = ResourceType::Iron;
    int resourceCount = 0;

    bool operator==(const BuildingRequiredMaterials&) const = default;

    void Describe(Fields& fields) {
        fields("resourceType", resourceType);
        fields("resourceCount", resourceCount, {.min = 0});
    }
};

}  // namespace tide
