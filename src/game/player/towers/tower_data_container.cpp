/*
 * Shows the one model that matches the tower's level, on creation and again whenever
 * `CheckForLevel` is called after an upgrade.
 */
#include "game/player/towers/tower_data_container.h"

#include "engine/scene/object.h"
#include "game/player/data/tower_data.h"

namespace tide {

void TowerDataContainer::CheckForLevel() {
    const int lastBand = static_cast<int>(towerLevels.size()) - 1;
    // If a band held 5 levels, levels 1 to 5 would give index 0 and level 6 index 1; higher levels
    // stay on the last model.
    const int band = std::min(std::max(towerData->towerLevel - 1, 0) / TowerData::kLevelsPerBand, lastBand);
    for (int index = 0; index <= lastBand; ++index) towerLevels[index]->SetActive(index == band);
}

}  // namespace tide
