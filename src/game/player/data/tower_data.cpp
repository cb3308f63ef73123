/*
 * Computes what a tower's upgrade costs and applies its gains. The price is derived from the
 * untouched base price, so it depends on nothing but the level asked for.
 */
#include "game/player/data/tower_data.h"

#include <algorithm>
#include <cmath>

namespace tide {
namespace {

constexpr float kPriceGrowth = 1.1f;
constexpr float kIntervalGain = 0.02f;
constexpr float kShortestInterval = 0.1f;
constexpr float kRangeGain = 0.25f;

}  // namespace

std::vector<BuildingRequiredMaterials> TowerData::GetUpgradeResources(int level) const {
    // Growth compounds: at level 2 the factor is 1.21, so a base count of 10 becomes 12.1 and
    // rounds up to 13.
    const float factor = std::pow(kPriceGrowth, static_cast<float>(level));
    std::vector<BuildingRequiredMaterials> price = resourceRequired;
    for (BuildingRequiredMaterials& line : price)
        line.resourceCount = CeilToInt(static_cast<float>(line.resourceCount) * factor);
    return price;
}

void TowerData::Upgrade() {
    if (!CanUpgrade()) return;
    ++towerLevel;
    towerAttackDamage += 1;
    // Thirty upgrades take off 0.6 seconds in all, so the floor matters to a tower that starts at
    // level 0 below 0.7.
    towerAttackRate = std::max(towerAttackRate - kIntervalGain, kShortestInterval);
    towerAttackDistance += kRangeGain;
}

void TowerData::Describe(Fields& fields) {
    fields("towerLevel", towerLevel, {.min = 0, .max = kMaxLevel});
    fields("towerAttackDamage", towerAttackDamage, {.min = 0});
    fields("towerAttackRate", towerAttackRate, {.min = kShortestInterval});
    fields("towerAttackDistance", towerAttackDistance, {.min = 0});
    fields("towerName", towerName);
    fields("towerLocalizationName", towerLocalizationName);
    fields("resourceRequired", resourceRequired);
}

}  // namespace tide
