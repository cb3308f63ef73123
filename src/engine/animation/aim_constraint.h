#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace tide {

/// Turns a figure's upper body toward a target and holds it level, on top of the pose of the `Animator` whose `aim`
/// it is. Its own object tells which way the figure faces.
class AimConstraint : public Component {
public:
    Ref<Object> bone;
    Ref<Object> target;
    /// Euler angles added to the turn. The y angle makes up for a stance that holds the weapon across the chest.
    Vec3 offset;
    float weight = 1;
    /// Multiplies `weight`. Meant for a float track, so that only the clips that take aim are turned.
    float influence = 1;
    float maxTurn = 85;  ///< Degrees to either side.

    void Apply() const;
};

}  // namespace tide
