#pragma once

namespace tide {

class MissionPointsRegistry;
class Object;

/// Lists every point that a quest can name.
void ListMissionPoints(MissionPointsRegistry& registry);
void PlaceHomeMissionPoints();
/// Below ground, the lair is wherever the boss is, and the way to every other point is the portal home.
void MarkLair(Object& boss);
void MarkWayHome(Object& portal);

}  // namespace tide
