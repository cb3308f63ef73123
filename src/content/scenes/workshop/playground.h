#pragma once

#include "engine/math/math.h"

namespace tide {

/// Navigation, physics and the device's services: obstacles, a chaser, a plate that drops crates, and a notice board.
/// Takes a circle of radius 9 around `center`, with the sea to its south.
void PlacePlayground(Vec3 center);

}  // namespace tide
