#pragma once

#include "engine/scene/prefab.h"

namespace tide {

/// Rolls 0..100 against a chance in percent. Even a chance of 0 wins on a roll of 0.
bool RollForLoot(int dropChance);

// Both make a copy of `loot` and throw it up at `lift` units a second and a little to a side. They answer null for an
// empty prefab; a copy without a rigid body stays where it is.

/// Sideways by whole numbers in -2..1.
Object* TossLoot(const Prefab& loot, Vec3 position, float lift = 5);
/// Sideways by up to 2, tumbling.
Object* KickLoot(const Prefab& loot, Vec3 position, float lift = 5);

}  // namespace tide
