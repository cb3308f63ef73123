#pragma once

#include "engine/scene/prefab.h"

namespace tide {

/// The hero's ship while it could still fly, with him on deck. Its root has the `SpaceShip`, which is yet to be given
/// its controller and its destinations.
Prefab AirshipPrefab();
/// The hero afloat in a barrel, which bobs up from under its origin.
Prefab CastawayPrefab();

}  // namespace tide
