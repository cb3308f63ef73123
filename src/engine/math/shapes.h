/*
 * Small value types for flat and spatial geometry, each with the queries that follow from its
 * vectors. Edges count as inside in both `Contains` tests.
 */
#pragma once

#include "engine/math/math.h"

namespace tide {

/// An upright rectangle.
struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    // Rectangles that do not meet give an inverted result, which `IsEmpty` reports: 0..1 against
    // 2..3 yields min 2 and max 1.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

/// A box along the world's axes.
struct Bounds {
    Vec3 min, max;

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

/// A half-line; `direction` has unit length.
struct Ray {
    Vec3 origin, direction;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

inline float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The floor avoids dividing by zero when `from` equals `to`; the share is then 0, and the
    // distance to `from` comes back.
    const float share = glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-12f);
    return glm::distance(point, from + along * Clamp01(share));
}

}  // namespace tide
