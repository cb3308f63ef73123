#pragma once

#include <memory>

#include "engine/math/shapes.h"
#include "engine/physics/triangle_mesh.h"

namespace tide {

/// A shape placed in the world. The convex ones are all a core box grown by a radius: a sphere's core is a point,
/// a capsule's a line, and a box has no radius.
struct Volume {
    enum class Kind { Round, Box, Mesh };

    Kind kind = Kind::Round;
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;  ///< Of the core; for a mesh, its scale.
    float radius = 0;
    std::shared_ptr<const TriangleMesh> mesh;

    Vec3 ToWorld(Vec3 point) const { return center + rotation * point; }
    Vec3 ToLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - center); }
    Vec3 ClosestOnCore(Vec3 point) const { return ToWorld(glm::clamp(ToLocal(point), -halfSize, halfSize)); }
    Vec3 ClosestPoint(Vec3 point) const;
    Bounds WorldBounds() const;
    /// True when the two differ in nothing but their place.
    bool HasShapeOf(const Volume& other) const;
};

Vec3 ClosestOnTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c);

}  // namespace tide
