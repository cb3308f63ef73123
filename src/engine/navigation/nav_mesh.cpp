/*
 * Answers single questions about the mesh through the shared baker. Each one refreshes first, so
 * that changes still waiting are included, and then snaps the given points to the mesh.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/core/statics.h"
#include "engine/navigation/nav_baker.h"

namespace tide {

float NavPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 position, float maxDistance) {
    NavBaker& baker = Static<NavBaker>();
    baker.Refresh();
    const std::optional<NavPoint> nearest = baker.Nearest(position, maxDistance);
    return nearest ? std::optional(nearest->position) : std::nullopt;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) {
    NavBaker& baker = Static<NavBaker>();
    baker.Refresh();
    const std::optional<NavPoint> start = baker.Nearest(from, NavBaker::kFarthestGoal);
    // Not const, since `Route` moves it when the goal cannot be reached; `Straighten` then needs
    // the moved point.
    std::optional<NavPoint> end = baker.Nearest(to, NavBaker::kFarthestGoal);
    if (!start || !end) return {};

    std::vector<dtPolyRef> polygons;
    const PathStatus status = baker.Route(*start, *end, polygons);
    if (status == PathStatus::Invalid) return {};
    return {status, baker.Straighten(start->position, end->position, polygons)};
}

}  // namespace tide
