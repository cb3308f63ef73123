#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tide {

struct TowerData;

/// A defence tower as it stands on the island. It shows the model of its level band.
class TowerDataContainer : public Component {
public:
    std::vector<Ref<Object>> towerLevels;
    TowerData* towerData = nullptr;

    void CheckForLevel();

private:
    void OnCreate() override { CheckForLevel(); }
};

}  // namespace tide
