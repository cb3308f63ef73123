/*
 * Turns a bone toward a target by blending from its current rotation, so it has to run after the
 * pose is set.
 */
#include "engine/animation/aim_constraint.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace tide {
namespace {

/// A target nearer than this gives no direction worth following.
constexpr float kMinReach = 0.3f;

}  // namespace

void AimConstraint::Apply() const {
    const float strength = weight * influence;
    if (strength <= 0 || !bone || !target) return;
    const Vec3 toTarget = Flat(target->Position() - object().Position());
    const float facing = Heading(object().Forward());
    // With the target 120 degrees aside and a `maxTurn` of 85, the bone turns 85.
    const float turn = Length(toTarget) < kMinReach ? 0 : DeltaAngle(facing, Heading(toTarget));
    const Quat aimed = AngleAxis(facing + std::clamp(turn, -maxTurn, maxTurn), kUp) * Euler(offset);
    bone->SetRotation(Slerp(bone->Rotation(), aimed, strength));
}

}  // namespace tide
