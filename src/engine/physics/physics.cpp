/*
 * Answers ray and volume queries in two passes, then sorts what it finds. PhysicsWorld gives the
 * candidates whose boxes may be met, and each candidate's solid is then tested exactly. The world
 * catches up with noted changes before it answers, so a query made between steps does not work
 * from old places. The last three functions are the phases of physics in a frame: put the bodies
 * back, step them, show them smoothly.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <utility>

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/physics/physics_frame.h"
#include "engine/physics/physics_world.h"

namespace tide {
namespace {

// Keeps the end point of a ray finite when the caller asks for an endless distance.
constexpr float kLongestRay = 10000;

bool IsSeen(const ColliderProxy& candidate, Triggers triggers) {
    return triggers == Triggers::Include || !candidate.collider.IsTrigger();
}

std::vector<Collider*> Overlapping(const Volume& volume, LayerMask mask, Triggers triggers) {
    const Solid probe(volume);
    std::vector<Collider*> colliders;
    for (const ColliderProxy* candidate : Static<PhysicsWorld>().Near(probe.GetBounds(), mask)) {
        if (IsSeen(*candidate, triggers) && probe.Overlaps(*candidate->solid))
            colliders.push_back(&candidate->collider);
    }
    std::ranges::sort(colliders, {}, &Collider::Id);
    return colliders;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                       Triggers triggers) {
    const std::vector<RayHit> hits = RaycastAll(origin, direction, maxDistance, mask, triggers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                        Triggers triggers) {
    const Ray ray{origin, Normalized(direction)};
    const float length = std::min(maxDistance, kLongestRay);
    std::vector<RayHit> hits;
    // Without a direction or a positive length there is nothing to search.
    if (ray.direction == Vec3() || length <= 0) return hits;

    for (const ColliderProxy* candidate : Static<PhysicsWorld>().Along(origin, ray.PointAt(length), mask)) {
        if (!IsSeen(*candidate, triggers)) continue;
        if (std::optional<RayHit> hit = candidate->solid->Raycast(ray, length)) {
            hit->collider = &candidate->collider;
            hits.push_back(*hit);
        }
    }
    // The id settles ties, so the result does not depend on the order of the trees: ids 9 and 4,
    // both at distance 5, come out as 4, 9.
    std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->Id()); });
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    return Overlapping({.kind = Volume::Kind::Round, .center = center, .radius = radius}, mask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask mask,
                                           Triggers triggers) {
    // A negative half size gives the same box as a positive one.
    return Overlapping({Volume::Kind::Box, center, rotation, glm::abs(halfSize)}, mask, triggers);
}

// Writes the pair both ways, so that the table stays symmetric and a reader needs only one row. To
// part layers 3 and 5, row 3 gains bit 5 and row 5 gains bit 3.
void Physics::SetLayersCollide(Layer a, Layer b, bool collide) {
    for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)}) {
        std::uint32_t& ignored = Static<PhysicsWorld>().ignoredLayers[static_cast<int>(row)];
        ignored = collide ? ignored & ~LayerMask(column).Bits() : ignored | LayerMask(column).Bits();
    }
}

bool Physics::LayersCollide(Layer a, Layer b) {
    return (Static<PhysicsWorld>().ignoredLayers[static_cast<int>(a)] & LayerMask(b).Bits()) == 0;
}

void BeginPhysicsStep() {
    for (BodyProxy* body : Static<PhysicsWorld>().DynamicBodies()) body->Restore();
}

void StepPhysics() {
    Static<PhysicsWorld>().Step();
}

void SmoothPhysics() {
    for (BodyProxy* body : Static<PhysicsWorld>().DynamicBodies()) body->Show(Time::StepFraction());
}

}  // namespace tide
