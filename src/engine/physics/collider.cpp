/*
 * Derives each collider's world volume from its fields and its object's transform, and keeps the
 * PhysicsWorld informed. Enabling, reshaping and moving report the proxy, with `reshaped` set when
 * more than the pose may differ. Disabling takes it out, and destruction ends its overlaps.
 */
#include "engine/physics/collider.h"

#include "engine/core/statics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/proxies.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

Volume PlacedVolume(const Collider& collider, Volume::Kind kind) {
    return {
        .kind = kind, .center = collider.object().ToWorld(collider.center), .rotation = collider.object().Rotation()};
}

Vec3 SizeScale(const Collider& collider) {
    // Mirrored objects have negative scales, which would turn sizes negative.
    return glm::abs(collider.object().WorldScale());
}

}  // namespace

Collider::Collider(Vec3 localCenter) : center(localCenter), proxy_(new ColliderProxy{*this}) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    trigger_ = trigger;
    Reshape();
}

void Collider::Reshape() {
    proxy_->reshaped = true;
    OnMoved();
}

RigidBody* Collider::Body() const {
    return object().GetInParent<RigidBody>();
}

Bounds Collider::WorldBounds() const {
    return WorldVolume().WorldBounds();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    return WorldVolume().ClosestPoint(point);
}

void Collider::OnEnable() {
    proxy_->reshaped = true;
    Static<PhysicsWorld>().NoteChange(*proxy_);
}

void Collider::OnDisable() {
    Static<PhysicsWorld>().Remove(*proxy_);
}

void Collider::OnDestroy() {
    Static<PhysicsWorld>().EndOverlaps(*this);
}

void Collider::OnMoved() {
    // A proxy that is already stale is not reported again.
    if (IsLive() && !proxy_->stale) Static<PhysicsWorld>().NoteChange(*proxy_);
}

Volume BoxCollider::WorldVolume() const {
    Volume volume = PlacedVolume(*this, Volume::Kind::Box);
    volume.halfSize = glm::abs(size) * SizeScale(*this) / 2.0f;
    return volume;
}

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = SizeScale(*this);
    Volume volume = PlacedVolume(*this, Volume::Kind::Round);
    // The largest axis counts, so it stays a sphere: radius 0.5 at scale (1, 2, 3) becomes 1.5.
    volume.radius = radius * std::max({scale.x, scale.y, scale.z});
    return volume;
}

Volume CapsuleCollider::WorldVolume() const {
    const Vec3 scale = SizeScale(*this);
    Volume volume = PlacedVolume(*this, Volume::Kind::Round);
    volume.radius = radius * std::max(scale.x, scale.z);
    // Half the straight part between the round ends: height 2 and radius 0.5 leave 0.5. A capsule
    // shorter than its diameter becomes a sphere.
    volume.halfSize.y = std::max(height * scale.y / 2 - volume.radius, 0.0f);
    return volume;
}

Volume MeshCollider::WorldVolume() const {
    // Without a single triangle, a round volume with default sizes stands in.
    if (!mesh || mesh->indices.size() < 3) return PlacedVolume(*this, Volume::Kind::Round);
    Volume volume = PlacedVolume(*this, Volume::Kind::Mesh);
    // Holds the signed scale here, so that mirrored meshes stay mirrored.
    volume.halfSize = object().WorldScale();
    volume.mesh = mesh;
    return volume;
}

}  // namespace tide
