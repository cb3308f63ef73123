#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace tide {

enum class PathStatus {
    Complete,
    Partial,  ///< Ends as near to the goal as one can walk.
    Invalid,  ///< The start or the goal is nowhere near the mesh.
};

struct NavPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vec3> corners;  ///< From the start to the end, both included.

    float Length() const;
};

/// Where figures can walk: every live `NavSurface`, less every live `NavObstacle`. It bakes itself, and whatever
/// has changed is baked again before the next question is answered.
class NavMesh {
public:
    /// How far the mesh keeps from edges and obstacles.
    static constexpr float kClearance = 0.5f;
    /// The highest step that can be walked up.
    static constexpr float kStepHeight = 0.5f;
    /// The steepest walkable slope, in degrees.
    static constexpr float kMaxSlope = 45;

    /// The nearest point of the mesh within `maxDistance`.
    static std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance);
    /// Both ends are first moved to the nearest point of the mesh, so a path to a tree ends beside it.
    static NavPath FindPath(Vec3 from, Vec3 to);
};

}  // namespace tide
