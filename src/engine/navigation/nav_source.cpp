/*
 * Supplies the shapes from which the baker builds tiles. `Reshape` only queues a live source; the
 * baker later calls `Survey`, which stores world-space geometry and returns its bounds, and then
 * `Contribute` for the tiles in reach. `Contribute` reads what the last `Survey` stored, so that
 * order matters.
 */
#include "engine/navigation/nav_source.h"

#include "engine/core/statics.h"
#include "engine/navigation/nav_baker.h"
#include "engine/physics/collider.h"
#include "engine/physics/volume.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

// Corners lie at 1 and -1, so scaling by half a size fits them to a box. Obstacles use the same
// four as their outline.
const TriangleMesh& UnitBoxTop() {
    static const TriangleMesh top{{{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}}, {0, 1, 2, 0, 2, 3}};
    return top;
}

std::optional<Bounds> BoundsOf(const std::vector<Vec3>& points) {
    if (points.empty()) return std::nullopt;
    // Starts from a real point, as starting from zero would stretch the box to the origin.
    Bounds bounds{points.front(), points.front()};
    for (Vec3 point : points) bounds.Include(point);
    return bounds;
}

}  // namespace

void NavSource::Reshape() {
    if (IsLive()) Static<NavBaker>().NoteChange(*this);
}

void NavSource::OnDisable() {
    Static<NavBaker>().Remove(*this);
}

void NavSource::OnMoved() {
    Reshape();
}

std::optional<Bounds> NavSurface::Survey() {
    corners_.clear();
    // An explicit mesh replaces the colliders altogether. Indices are expanded, so every three
    // corners form one triangle.
    if (mesh) {
        for (std::uint32_t index : mesh->indices) corners_.push_back(object().ToWorld(mesh->vertices[index]));
        return BoundsOf(corners_);
    }
    for (Component* component : object().Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component);
        if (!collider || collider->IsTrigger()) continue;
        const Volume volume = collider->WorldVolume();
        if (volume.kind == Volume::Kind::Round) continue;
        const TriangleMesh& faces = volume.mesh ? *volume.mesh : UnitBoxTop();
        for (std::uint32_t index : faces.indices) {
            corners_.push_back(volume.ToWorld(faces.vertices[index] * volume.halfSize));
        }
    }
    return BoundsOf(corners_);
}

void NavSurface::Contribute(TileInput& tile) const {
    for (std::size_t i = 0; i + 2 < corners_.size(); i += 3) {
        const Vec3 a = corners_[i], b = corners_[i + 1], c = corners_[i + 2];
        const Bounds bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
        // A triangle wholly below `minHeight` is dropped; one that crosses it is passed on whole,
        // along with the limit.
        if (bounds.max.y >= minHeight && tile.Reaches(bounds)) tile.triangles.push_back({a, b, c, minHeight});
    }
}

std::optional<Bounds> NavObstacle::Survey() {
    constexpr int kCylinderSides = 12;
    const Vec3 half = size / 2.0f;
    outline_.clear();
    if (shape == Shape::Box) {
        for (Vec3 corner : UnitBoxTop().vertices) outline_.push_back(object().ToWorld(center + Flat(corner * half)));
    } else {
        // Points stand 30 degrees apart, at a radius taken from the x size alone.
        for (int side = 0; side < kCylinderSides; ++side) {
            outline_.push_back(
                object().ToWorld(center + Euler(0, 360.0f * side / kCylinderSides, 0) * kRight * half.x));
        }
    }
    const float halfHeight = std::abs(half.y * object().WorldScale().y);
    bounds_ = *BoundsOf(outline_);
    // Reaches one step lower, so ground slightly beneath the base is cut too. A height of 2 around
    // 0, unscaled, spans -1.5 to 1.
    bounds_.min.y -= halfHeight + NavMesh::kStepHeight;
    bounds_.max.y += halfHeight;
    return bounds_;
}

void NavObstacle::Contribute(TileInput& tile) const {
    tile.cuts.push_back({outline_, bounds_.min.y, bounds_.max.y});
}

}  // namespace tide
