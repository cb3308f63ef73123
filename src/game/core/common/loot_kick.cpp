/*
 * Decides whether loot drops, and launches copies of it. Both launchers pick a velocity and hand
 * it to one shared helper; they differ in how the sideways speed is drawn and in the spin.
 */
#include "game/core/common/loot_kick.h"

#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"

namespace tide {
namespace {

constexpr float kTumble = 8;

Object* Throw(const Prefab& loot, Vec3 position, Vec3 velocity, Vec3 spin) {
    if (!loot) return nullptr;
    Object& drop = Instantiate(loot, position);
    if (RigidBody* body = drop.GetInChildren<RigidBody>()) {
        // A kinematic body does not respond to forces, so this must come before them.
        body->SetKinematic(false);
        body->AddForce(velocity, ForceMode::VelocityChange);
        body->AddTorque(spin, ForceMode::VelocityChange);
    }
    return &drop;
}

}  // namespace

bool RollForLoot(int dropChance) {
    // There are 101 possible rolls, so a chance of 30 wins on 31 of them, and 100 always wins.
    return dropChance >= Random().Range(0, 101);
}

Object* TossLoot(const Prefab& loot, Vec3 position, float lift) {
    const Vec3 velocity{Random().Range(-2, 2), lift, Random().Range(-2, 2)};
    return Throw(loot, position, velocity, {});
}

Object* KickLoot(const Prefab& loot, Vec3 position, float lift) {
    // The float bounds give fractional speeds, where the integers in TossLoot give whole ones.
    const Vec3 velocity{Random().Range(-2.0f, 2.0f), lift, Random().Range(-2.0f, 2.0f)};
    return Throw(loot, position, velocity, Random().OnUnitSphere() * kTumble);
}

}  // namespace tide
