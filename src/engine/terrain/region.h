#pragma once

#include <vector>

#include "engine/math/shapes.h"

namespace tide {

/// A part of the ground, in x and z, put together from rounded shapes. Calls chain.
class Region {
public:
    float roughness = 0;  ///< How far the edge wanders from the shapes'.
    float blend = 0;      ///< The size of the fillets where shapes meet.

    Region& Circle(Vec2 center, float radius);
    Region& Box(Vec2 center, Vec2 size, float cornerRadius);
    /// A band that curves smoothly from the first point to the last, cutting the corners between.
    Region& Trail(const std::vector<Vec2>& points, float width);
    /// Takes a band out of all the other shapes: a channel, or with both ends alike a round bay.
    Region& Cut(Vec2 from, Vec2 to, float width);

    /// About how far the edge is; negative inside.
    float DistanceTo(Vec2 point) const;
    bool Contains(Vec2 point) const { return DistanceTo(point) < 0; }
    /// The way in which the distance grows.
    Vec2 Outward(Vec2 point) const;
    Rect Extent() const;

private:
    /// The points within `radius` of a segment, or of the box that has it for a diagonal.
    struct Shape {
        Vec2 from, to;
        float radius;
        bool isBox = false;

        float DistanceTo(Vec2 point) const;
    };

    std::vector<Shape> shapes_, cuts_;
};

constexpr Vec2 OnMap(Vec3 point) {
    return {point.x, point.z};
}
constexpr Vec3 OnGround(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}

}  // namespace tide
