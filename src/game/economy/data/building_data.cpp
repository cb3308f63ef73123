/*
 * Holds the run's building catalogue and works out what a building still costs and which upgrade
 * comes next. The catalogue is built from buildings.json on the first call of Load, which also
 * derives each building's name and its list of paid materials. GetRemaining then compares that
 * list with the price, while the Describe methods name the stored fields and their ranges.
 */
#include "game/economy/data/building_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/storage/record.h"

namespace tide {
namespace {

constexpr Limits kAmount{0, 1e6};

int CountOf(const std::vector<BuildingRequiredMaterials>& materials, ResourceType type) {
    // Only the first entry of a type counts, and a type that is not listed counts as 0.
    const auto entry = std::ranges::find(materials, type, &BuildingRequiredMaterials::resourceType);
    return entry == materials.end() ? 0 : entry->resourceCount;
}

struct Catalogue {
    BuildingsDataContainer_Scriptable buildings;

    Catalogue() {
        if (const Status read = LoadData("buildings.json", buildings.buildingsData); !read)
            Log::Error("{}", read.Error());
        for (Building_Scriptable& building : buildings.buildingsData) {
            building.buildingName = building.name;
            // Copying the price and then zeroing the counts gives the paid list the same kinds in
            // the same order.
            building.resourcesSpend = building.resourceRequired;
            for (BuildingRequiredMaterials& paid : building.resourcesSpend) paid.resourceCount = 0;
        }
    }
};

}  // namespace

void UpgradeResourceCost::Describe(Fields& fields) {
    fields("resourceName", resourceName);
    fields("amount", amount, kAmount);
}

void BuildingUpgradeLevel::Describe(Fields& fields) {
    fields("level", level);
    fields("requiredResources", requiredResources);
    fields("maxInput", maxInput);
    fields("maxOutput", maxOutput);
    fields("processingSpeed", processingSpeed);
    fields("processPerCycle", processPerCycle);
}

int Building_Scriptable::GetRemaining(ResourceType type) const {
    // With 10 required and 4 paid this gives 6; an overpaid or unlisted type gives 0, never a
    // negative amount.
    return std::max(0, CountOf(resourceRequired, type) - CountOf(resourcesSpend, type));
}

const BuildingUpgradeLevel* Building_Scriptable::NextUpgrade() const {
    // The level doubles as the index of the upgrade that leaves it: with three entries, levels 0
    // to 2 find one and level 3 gives null.
    return buildingLevel < std::ssize(upgradeLevels) ? &upgradeLevels[buildingLevel] : nullptr;
}

void Building_Scriptable::Describe(Fields& fields) {
    fields.DataOnly("name", name);
    fields("buildingName", buildingName);
    fields("buildingID", buildingID);
    fields("buildingActive", buildingActive);
    fields("buildingUnlocked", buildingUnlocked);
    fields("resourcesSpend", resourcesSpend);
    fields("resourceRequired", resourceRequired);
    fields("localizationKey", localizationKey);
    // The range starts at 0 because NextUpgrade indexes with the level and checks only its upper
    // end.
    fields("buildingLevel", buildingLevel, {0, 1000});
    fields("buildingType", buildingType);
    fields("upgradeLevels", upgradeLevels);
    fields.DataOnly("topLevel", topLevel);
}

BuildingsDataContainer_Scriptable& BuildingsDataContainer_Scriptable::Load() {
    return Static<Catalogue>().buildings;
}

Building_Scriptable* BuildingsDataContainer_Scriptable::GetBuildingByID(std::string_view id) {
    const auto building = std::ranges::find(buildingsData, id, &Building_Scriptable::buildingID);
    return building == buildingsData.end() ? nullptr : &*building;
}

}  // namespace tide
