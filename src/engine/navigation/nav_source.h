#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "engine/math/shapes.h"
#include "engine/physics/triangle_mesh.h"
#include "engine/scene/component.h"

namespace tide {

struct TileInput;

/// Something that shapes the navigation mesh while it is live. Each change bakes the ground around it again,
/// which takes about a millisecond, so it suits what seldom moves.
class NavSource : public Component {
public:
    /// Call after changing the fields of a source that has been in use.
    void Reshape();

private:
    friend class NavBaker;

    void OnEnable() override { Reshape(); }
    void OnDisable() override;
    void OnMoved() override;

    /// Takes note of where the source stands now, and returns the space that it affects.
    virtual std::optional<Bounds> Survey() = 0;
    virtual void Contribute(TileInput& tile) const = 0;

    std::optional<Bounds> baked_;
    bool queued_ = false;
};

/// Walkable ground: `mesh`, or without one the object's mesh colliders and the tops of its solid box colliders.
class NavSurface final : public NavSource {
public:
    std::shared_ptr<const TriangleMesh> mesh;
    /// Ground below this height in the world is left out, which keeps figures out of the sea.
    float minHeight = std::numeric_limits<float>::lowest();

private:
    std::optional<Bounds> Survey() override;
    void Contribute(TileInput& tile) const override;

    std::vector<Vec3> corners_;  ///< Three to a triangle, in the world.
};

/// Cuts an upright box or cylinder out of the mesh. Colliders alone never stop an agent.
class NavObstacle final : public NavSource {
public:
    enum class Shape { Box, Cylinder };

    Shape shape;
    Vec3 size;    ///< In the object's space; x is a cylinder's diameter.
    Vec3 center;  ///< The cut reaches a little below the shape, so it need not sit exactly on the ground.

    explicit NavObstacle(Vec3 boxSize = Vec3(1), Vec3 localCenter = {})
        : shape(Shape::Box), size(boxSize), center(localCenter) {}
    /// A cylinder that stands on the object's origin.
    explicit NavObstacle(float radius, float height = 2)
        : shape(Shape::Cylinder), size(2 * radius, height, 2 * radius), center(0, height / 2, 0) {}

private:
    std::optional<Bounds> Survey() override;
    void Contribute(TileInput& tile) const override;

    std::vector<Vec3> outline_;
    Bounds bounds_;
};

}  // namespace tide
