/*
 * Finds nearest points on volumes and the bounds that enclose them. Points are taken into the
 * volume's own space, solved there and taken back, which keeps distances because a placement only
 * turns and shifts. Convex kinds need just a clamp to the core and a push out by the radius, while
 * a mesh is searched triangle by triangle.
 */
#include "engine/physics/volume.h"

#include <limits>

namespace tide {
namespace {

Vec3 ClosestOnSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const float length = glm::dot(along, along);
    // A segment whose ends coincide would divide by zero, so it answers with its start.
    return length > 0 ? Lerp(from, to, glm::dot(point - from, along) / length) : from;
}

Vec3 ClosestOnMesh(const Volume& volume, Vec3 point) {
    const TriangleMesh& mesh = *volume.mesh;
    const auto corner = [&](std::size_t index) { return mesh.vertices[mesh.indices[index]] * volume.halfSize; };
    const Vec3 local = volume.ToLocal(point);
    Vec3 best;
    float bestDistance = std::numeric_limits<float>::max();
    // Every triangle is visited, so the cost grows with the mesh.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 candidate = ClosestOnTriangle(local, corner(i), corner(i + 1), corner(i + 2));
        if (const float distance = SqrDistance(candidate, local); distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return volume.ToWorld(best);
}

}  // namespace

Vec3 Volume::ClosestPoint(Vec3 point) const {
    if (kind == Kind::Mesh) return ClosestOnMesh(*this, point);
    const Vec3 local = ToLocal(point);
    const Vec3 core = glm::clamp(local, -halfSize, halfSize);
    // Points inside come back exactly as given, which `Solid::Raycast` relies on. It also keeps a
    // zero vector from being normalized below. Outside, a sphere of radius 2 at the origin answers
    // (5, 0, 0) with (2, 0, 0).
    if (SqrDistance(local, core) <= Square(radius)) return point;
    return ToWorld(core + Normalized(local - core) * radius);
}

Bounds Volume::WorldBounds() const {
    if (kind == Kind::Mesh) {
        // The mesh must have a vertex. Starting from a real one keeps the world's origin out of
        // the bounds.
        const Vec3 first = ToWorld(mesh->vertices.front() * halfSize);
        Bounds bounds{first, first};
        for (Vec3 vertex : mesh->vertices) bounds.Include(ToWorld(vertex * halfSize));
        return bounds;
    }
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each turned axis adds its absolute share to the reach: a half size of (2, 1, 1) turned a
    // quarter about Z reaches (1, 2, 1).
    const Vec3 reach =
        glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
    return {center - reach, center + reach};
}

bool Volume::HasShapeOf(const Volume& other) const {
    // Meshes are compared by pointer, so equal geometry held in two objects counts as different.
    return kind == other.kind && halfSize == other.halfSize && radius == other.radius && mesh == other.mesh;
}

Vec3 ClosestOnTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const auto isInsideOf = [&](Vec3 from, Vec3 to) {
        // The normal comes from the same winding as the edges, so either winding works. A triangle
        // without area has a zero normal, fails this test and is left to its edges, which avoids a
        // division by zero.
        return glm::dot(glm::cross(to - from, point - from), normal) > 0;
    };
    if (isInsideOf(a, b) && isInsideOf(b, c) && isInsideOf(c, a)) {
        return point - normal * (glm::dot(point - a, normal) / glm::dot(normal, normal));
    }
    Vec3 best = ClosestOnSegment(point, a, b);
    for (Vec3 candidate : {ClosestOnSegment(point, b, c), ClosestOnSegment(point, c, a)}) {
        if (SqrDistance(candidate, point) < SqrDistance(best, point)) best = candidate;
    }
    return best;
}

}  // namespace tide
