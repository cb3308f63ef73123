#pragma once

#include "engine/physics/collider.h"

namespace tide {

/// The start of a touch between two solid colliders, of which one at least is on a dynamic body.
struct Contact {
    Collider& own;
    Collider& other;
    Vec3 point;
    Vec3 normal;            ///< Points away from `other`.
    Vec3 relativeVelocity;  ///< Of `other` as seen from `own`, just before they met.
};

}  // namespace tide
