#pragma once

#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "game/economy/data/building_required_materials.h"

namespace tide {

/// One defence tower's level and strength. It lasts for the run and is never saved.
struct TowerData {
    static constexpr int kLevelsPerBand = 10;
    static constexpr int kMaxLevel = 30;

    std::vector<Sprite> towerLevels;  ///< One for each level band.
    int towerLevel = 0;
    float towerAttackDamage = 0;
    float towerAttackRate = 1;  ///< Seconds between shots.
    float towerAttackDistance = 0;
    std::string towerName;
    std::string towerLocalizationName;
    std::vector<BuildingRequiredMaterials> resourceRequired;  ///< The price before it grows with the level.

    /// The price of reaching `level`: a tenth more for each.
    std::vector<BuildingRequiredMaterials> GetUpgradeResources(int level) const;
    bool CanUpgrade() const { return towerLevel < kMaxLevel; }
    void Upgrade();

    void Describe(Fields& fields);
};

}  // namespace tide
