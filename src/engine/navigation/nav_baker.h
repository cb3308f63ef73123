#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include <DetourNavMeshQuery.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_source.h"
#include "engine/navigation/nav_tile.h"

namespace tide {

/// A point of the mesh and the polygon that holds it.
struct NavPoint {
    dtPolyRef polygon = 0;
    Vec3 position;
};

/// Owns the navigation mesh, and bakes again the tiles whose sources have changed.
class NavBaker {
public:
    /// The most polygons that a path can cross.
    static constexpr int kLongestPath = 512;
    /// How far from the mesh the ends of a path may lie.
    static constexpr float kFarthestGoal = 32;

    dtNavMeshQuery query;
    dtQueryFilter filter;

    NavBaker();

    void NoteChange(NavSource& source);
    void Remove(NavSource& source);
    /// Bakes what is due, and returns a number that rises whenever the mesh changes.
    std::uint32_t Refresh();

    std::optional<NavPoint> Nearest(Vec3 position, float maxDistance) const;
    /// The polygons that lead from `from` toward `to`, which is moved to the path's end when it cannot be reached.
    PathStatus Route(const NavPoint& from, NavPoint& to, std::vector<dtPolyRef>& polygons) const;
    /// The shortest line through some polygons.
    std::vector<Vec3> Straighten(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const;

private:
    void Spoil(const std::optional<Bounds>& bounds);

    dtNavMesh mesh_;
    std::vector<NavSource*> sources_;
    std::vector<NavSource*> changed_;
    std::set<std::pair<int, int>> spoiledTiles_;
    std::uint32_t version_ = 1;
};

}  // namespace tide
