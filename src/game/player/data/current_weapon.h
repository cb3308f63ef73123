#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace tide {

class Object;
class ParticleEffect;

/// The gun that is in the hero's hand.
struct CurrentWeapon {
    Ref<Object> currentWeapon;
    Ref<ParticleEffect> muzzleEffect;
    /// Each fires one projectile, and takes one unit of ammunition.
    std::vector<Ref<Object>> shootPoint;
};

/// The models of the hero's tools.
struct Tools {
    std::vector<Ref<Object>> tools;
};

}  // namespace tide
