#pragma once

#include "engine/scene/prefab.h"

namespace tide {

/// The raider captain's own ship, named "EvilShip". Its turret's shot comes down on `target` two seconds later.
Prefab EvilShipPrefab(Vec3 target);

}  // namespace tide
