#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/data/building_required_materials.h"

namespace tide {

enum class BuildingType { Simple, SimpleUpgrade, Processor, ResourceGenerator };

struct UpgradeResourceCost {
    std::string resourceName;
    int amount = 0;

    void Describe(Fields& fields);
};

/// What it costs to leave a level, and how a processor works while it is at that level.
struct BuildingUpgradeLevel {
    int level = 0;
    std::vector<UpgradeResourceCost> requiredResources;
    int maxInput = 0;
    int maxOutput = 0;
    float processingSpeed = 0;
    int processPerCycle = 0;

    void Describe(Fields& fields);
};

/// A building's definition, which is also its save record. It is hidden, then on sale, then built.
struct Building_Scriptable {
    std::string name;  ///< Names its file, so no save can change it.
    std::string buildingName;
    std::string buildingID;
    bool buildingActive = false;    ///< On sale.
    bool buildingUnlocked = false;  ///< Built.
    /// The same kinds in the same order as `resourceRequired`.
    std::vector<BuildingRequiredMaterials> resourcesSpend;
    std::vector<BuildingRequiredMaterials> resourceRequired;
    std::string localizationKey;
    int buildingLevel = 0;
    BuildingType buildingType = BuildingType::Simple;
    std::vector<BuildingUpgradeLevel> upgradeLevels;
    /// How a processor works after its last upgrade, for which the list has no entry.
    std::shared_ptr<BuildingUpgradeLevel> topLevel;

    int GetRemaining(ResourceType type) const;
    /// Null at the highest level.
    const BuildingUpgradeLevel* NextUpgrade() const;
    void Describe(Fields& fields);
};

/// Every building of the home island. Others point at its entries, so the list does not change once it is loaded.
struct BuildingsDataContainer_Scriptable {
    std::vector<Building_Scriptable> buildingsData;

    /// The run's catalogue, read on first use. It outlives the island, so it can be asked in any scene.
    static BuildingsDataContainer_Scriptable& Load();
    Building_Scriptable* GetBuildingByID(std::string_view id);
};

}  // namespace tide
