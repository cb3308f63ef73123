#pragma once

#include <memory>
#include <utility>

#include "engine/math/shapes.h"
#include "engine/physics/triangle_mesh.h"
#include "engine/scene/component.h"

namespace tide {

class RigidBody;
struct ColliderProxy;
struct Volume;

/// A shape that follows its object: solid, or a trigger that only reports what overlaps it.
///
/// The trigger hooks run for two overlapping colliders when one at least is a trigger, one at least belongs to a
/// `RigidBody` (a kinematic one will do), and their layers collide. They reach both colliders' objects and both
/// bodies' objects. Every enter is followed by an exit, also when a side is disabled or destroyed.
class Collider : public Component {
public:
    Vec3 center;  ///< In the object's space, like the sizes of the shapes below.

    ~Collider() override;

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger = true);
    /// Call after changing the centre or size of a collider that has been in use.
    void Reshape();

    /// The body on this object or the nearest ancestor.
    RigidBody* Body() const;
    Bounds WorldBounds() const;
    /// `point` itself when it is inside. A mesh has no inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// The shape as it stands in the world now.
    virtual Volume WorldVolume() const = 0;
    /// For the physics world alone.
    const ColliderProxy& Proxy() const { return *proxy_; }

protected:
    explicit Collider(Vec3 localCenter);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnMoved() override;

    bool trigger_ = false;
    std::unique_ptr<ColliderProxy> proxy_;
};

class BoxCollider final : public Collider {
public:
    Vec3 size;

    explicit BoxCollider(Vec3 fullSize = Vec3(1), Vec3 localCenter = {}) : Collider(localCenter), size(fullSize) {}
    Volume WorldVolume() const override;
};

class SphereCollider final : public Collider {
public:
    float radius;

    explicit SphereCollider(float localRadius = 0.5f, Vec3 localCenter = {})
        : Collider(localCenter), radius(localRadius) {}
    Volume WorldVolume() const override;
};

/// Stands along the object's y axis.
class CapsuleCollider final : public Collider {
public:
    float radius;
    float height;  ///< From tip to tip.

    explicit CapsuleCollider(float localRadius = 0.5f, float fullHeight = 2, Vec3 localCenter = {})
        : Collider(localCenter), radius(localRadius), height(fullHeight) {}
    Volume WorldVolume() const override;
};

/// For ground and other scenery. On a dynamic body it collides as its convex hull.
class MeshCollider final : public Collider {
public:
    std::shared_ptr<const TriangleMesh> mesh;

    explicit MeshCollider(std::shared_ptr<const TriangleMesh> triangles = {})
        : Collider({}), mesh(std::move(triangles)) {}
    Volume WorldVolume() const override;
};

}  // namespace tide
