#pragma once

#include "engine/scene/component.h"

namespace tide {

class TargetGroup;

/// Tells the camera which ships to keep in view.
class ShipBattleCameraController : public Component {
public:
    Ref<TargetGroup> targetGroup;
    float playerRadius = 5;
    float enemyRadius = 5;
    float wreckFadeSeconds = 4;  ///< How long the camera takes to let go of a sunk enemy.

    void SetupBattleCameraTargets();
    void ClearTargets();

private:
    void OnFrame() override;
};

}  // namespace tide
