#pragma once

#include "engine/math/math.h"

namespace tide {

class MissionPointsRegistry;
class Object;

/// Lists every point that a quest can name.
void ListMissionPoints(MissionPointsRegistry& registry);
void PlaceHomeMissionPoints();
/// Below ground, the lair is wherever the boss is, and the way to everything else is the portal home.
void PlaceDungeonMissionPoints(Object& boss, Vec3 wayHome);

}  // namespace tide
