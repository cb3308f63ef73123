#pragma once

#include "engine/scene/prefab.h"

namespace tide {

// Each is about 3.5 units wide and is entered from -z. Its `PortalScript` is on the child tagged "Portal".

/// A stone ring that leads to the enemy islands and the sea, with the spot to stand on 1.6 units before it.
Prefab TravelPortalPrefab();
/// A cave mouth, with its spot as above.
Prefab DungeonPortalPrefab();
/// A golden arch, which takes home whoever walks into it.
Prefab HomePortalPrefab();

}  // namespace tide
