#pragma once

#include "engine/scene/component.h"

namespace tide {

/// Marks the zone in which the player meets a boss: the camera flies to it, and its health bar appears.
class BossTriggerScript : public Component {
public:
    Ref<Object> targetTransform;
};

}  // namespace tide
