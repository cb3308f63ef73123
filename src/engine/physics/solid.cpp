/*
 * Pairs a volume with a Bullet shape and answers overlap and ray queries about it. The shape is
 * built once, from the volume's size, and a move changes only the pose and the bounds. An overlap
 * query first compares bounds, then puts the pair in order of kind. Round volumes are tested
 * against round ones and boxes by bouncing between cores, two boxes by Bullet's distance solver,
 * and a mesh triangle by triangle in its own space. A ray is cut down to the part near the shape
 * before Bullet casts it.
 */
#include "engine/physics/solid.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace tide {
namespace {

/// Bullet cannot work with a shape that has no thickness, as one scaled to nothing has.
constexpr float kLeastSize = 0.001f;

/// Bounces between the nearest points of a round volume's core and of another convex shape until they settle.
template <class ClosestOnOther>
bool Reaches(const Volume& round, float reach, ClosestOnOther closestOnOther) {
    // Running out of bounces counts as not reaching, so the cost of a test is bounded.
    constexpr int kMostBounces = 8;
    Vec3 own = round.center;
    for (int bounce = 0; bounce < kMostBounces; ++bounce) {
        const Vec3 gap = closestOnOther(own) - own;
        // Squares are compared to spare a root, and an exact touch counts: cores 1.5 apart with
        // radii 1 and 0.5 give 2.25 <= 2.25.
        if (glm::dot(gap, gap) <= Square(reach)) return true;
        const Vec3 moved = round.ClosestOnCore(own + gap) - own;
        // A point that has all but stopped will not get closer, so the shapes are apart.
        if (glm::dot(moved, moved) < Square(kLeastSize)) break;
        own += moved;
    }
    return false;
}

bool Touch(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b, const btTransform& poseB) {
    btGjkEpaSolver2::sResults results;
    // The solver returns false when the shapes penetrate. It measures them without their margins,
    // so those are added back below: with margins of 0.04 each, a measured distance of 0.08 is a
    // touch.
    const bool apart = btGjkEpaSolver2::Distance(static_cast<const btConvexShape*>(&a), poseA,
                                                 static_cast<const btConvexShape*>(&b), poseB, {1, 0, 0}, results);
    return !apart || results.distance <= a.getMargin() + b.getMargin();
}

template <class Test>
class TriangleSearch final : public btTriangleCallback {
public:
    bool found = false;

    explicit TriangleSearch(Test test) : test_(test) {}
    // Bullet gives a callback no way to end the walk, so after the first hit the remaining
    // triangles skip the test.
    void processTriangle(btVector3* corners, int, int) override { found = found || test_(corners); }

private:
    Test test_;
};

}  // namespace

Solid::Solid(const Volume& volume) : volume_(volume), bounds_(volume.WorldBounds()) {
    shape_ = MakeShape();
}

std::unique_ptr<btCollisionShape> Solid::MakeShape() {
    if (volume_.kind == Volume::Kind::Box) {
        // Each axis is raised on its own: a half size of (1, 0, 1) becomes (1, 0.001, 1).
        return std::make_unique<btBoxShape>(ToBullet(glm::max(volume_.halfSize, kLeastSize)));
    }
    if (volume_.kind == Volume::Kind::Round) {
        const float radius = std::max(volume_.radius, kLeastSize);
        // Bullet wants the whole distance between the cap centers, along Y, so a half size of 0.5
        // gives a height of 1.
        if (volume_.halfSize.y > 0) return std::make_unique<btCapsuleShape>(radius, 2 * volume_.halfSize.y);
        return std::make_unique<btSphereShape>(radius);
    }
    const TriangleMesh& mesh = *volume_.mesh;
    const auto corner = [&](std::size_t index) {
        // The scale is baked into the corners, so a mesh at another scale needs another solid.
        return ToBullet(mesh.vertices[mesh.indices[index]] * volume_.halfSize);
    };
    triangles_ = std::make_unique<btTriangleMesh>();
    // Leftover indices are ignored: seven of them make two triangles. Adding to `i` rather than
    // subtracting from the size keeps an empty list from wrapping around.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        triangles_->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    // The shape points into `triangles_` and does not copy it. The header declares `shape_` after
    // it, so the shape is destroyed first; keep that order.
    return std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
}

// Size, radius and mesh are not taken over, because `shape_` was built from the old ones.
// `Volume::HasShapeOf` tells whether a move is enough.
void Solid::MoveTo(const Volume& volume) {
    volume_.center = volume.center;
    volume_.rotation = volume.rotation;
    bounds_ = volume_.WorldBounds();
}

bool Solid::Overlaps(const Solid& other) const {
    if (glm::any(glm::greaterThan(bounds_.min, other.bounds_.max)) ||
        glm::any(glm::greaterThan(other.bounds_.min, bounds_.max))) {
        return false;
    }
    // Kinds are ordered Round, Box, Mesh, and the lower one leads from here on: a box asked about
    // a sphere hands the question to the sphere. The swapped call cannot swap again.
    if (other.volume_.kind < volume_.kind) return other.Overlaps(*this);
    // After the swap, a mesh here means that the other is a mesh too.
    if (volume_.kind == Volume::Kind::Mesh) return false;
    if (other.volume_.kind == Volume::Kind::Mesh) return OverlapsMesh(other);
    if (volume_.kind == Volume::Kind::Box) return Touch(*shape_, Pose(), *other.shape_, other.Pose());
    return Reaches(volume_, volume_.radius + other.volume_.radius,
                   [&](Vec3 point) { return other.volume_.ClosestOnCore(point); });
}

bool Solid::OverlapsMesh(const Solid& mesh) const {
    Volume local = volume_;
    // Moving the one volume into the mesh's space is cheaper than moving every triangle into the
    // world. The scale needs no undoing, as the stored triangles already have it.
    local.center = mesh.volume_.ToLocal(volume_.center);
    local.rotation = glm::conjugate(mesh.volume_.rotation) * volume_.rotation;

    TriangleSearch search([&](const btVector3* corners) {
        if (local.kind == Volume::Kind::Box) {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // Bullet's default margin would make the triangle touch things that are still a little
            // way off.
            triangle.setMargin(0);
            return Touch(*shape_, ToBullet(local.center, local.rotation), triangle, btTransform::getIdentity());
        }
        return Reaches(local, local.radius, [&](Vec3 point) {
            return ClosestOnTriangle(point, FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2]));
        });
    });
    // Bullet's tree hands over only the triangles near these bounds, which must therefore be in
    // mesh space as well.
    const Bounds near = local.WorldBounds();
    static_cast<const btConcaveShape&>(*mesh.shape_)
        .processAllTriangles(&search, ToBullet(near.min), ToBullet(near.max));
    return search.found;
}

std::optional<RayHit> Solid::Raycast(const Ray& ray, float maxDistance) const {
    // A ray that starts inside a convex volume does not hit it. The exact comparison works because
    // `ClosestPoint` returns an inside point unchanged.
    if (volume_.kind != Volume::Kind::Mesh && volume_.ClosestPoint(ray.origin) == ray.origin) return std::nullopt;

    // Only the stretch of the ray beside the shape is cast, as a long one loses precision.
    const float middle = Dot(bounds_.Center() - ray.origin, ray.direction);
    const float reach = Length(bounds_.Size()) / 2 + 1;
    const float start = std::max(middle - reach, 0.0f);
    const float end = std::min(middle + reach, maxDistance);
    // This also drops shapes behind the origin: a middle of -10 and a reach of 3 end at -7, before
    // the start at 0.
    if (end <= start) return std::nullopt;

    const btTransform from = ToBullet(ray.PointAt(start), {});
    const btTransform to = ToBullet(ray.PointAt(end), {});
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    result.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    // Bullet wants an object to name as the one hit. It may die with this call, since only the
    // point, normal and fraction are read from the result.
    btCollisionObject standIn;
    btCollisionWorld::rayTestSingle(from, to, &standIn, shape_.get(), Pose(), result);
    if (!result.hasHit()) return std::nullopt;
    // The fraction is of the cast stretch, not of the whole ray: 0.5 between 497 and 503 means a
    // distance of 500.
    return RayHit{.point = FromBullet(result.m_hitPointWorld),
                  .normal = Normalized(FromBullet(result.m_hitNormalWorld)),
                  .distance = Lerp(start, end, result.m_closestHitFraction)};
}

}  // namespace tide
