/*
 * Makes a simpler copy of a mesh that keeps its general outline, with one averaged normal at each
 * remaining corner. Vertices at one point are first welded, then the connected pieces are
 * measured, then short edges are collapsed by joining their ends. Triangles that survive are
 * rebuilt from the leaders of their corners' groups. The grouping works on indices into the source
 * mesh, which itself is not changed.
 */
#include "engine/render/silhouette.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <unordered_map>

namespace tide {
namespace {

/// Sets of numbers that can be joined.
class Groups {
public:
    explicit Groups(std::size_t count) : leaders_(count) { std::iota(leaders_.begin(), leaders_.end(), 0); }

    // The leader is the member that points to itself. Each step also points the member at its
    // grandparent, which shortens later searches without changing who belongs together.
    std::uint32_t Leader(std::uint32_t member) {
        while (leaders_[member] != member) member = leaders_[member] = leaders_[leaders_[member]];
        return member;
    }
    // The leader of `a` goes on leading, so the order of the arguments decides whose position
    // survives a collapse.
    void Join(std::uint32_t a, std::uint32_t b) { leaders_[Leader(b)] = Leader(a); }

private:
    std::vector<std::uint32_t> leaders_;
};

/// Groups the vertices that lie at one point and move with one bone.
Groups Weld(const Mesh& mesh) {
    Groups points(mesh.vertices.size());
    std::unordered_map<std::uint64_t, std::uint32_t> firstAt;
    for (std::uint32_t index = 0; index < mesh.vertices.size(); ++index) {
        const Vertex& vertex = mesh.vertices[index];
        std::uint64_t key = vertex.bone;
        // Each axis takes 18 bits, in thousandths of a unit: 1.2496 and 1.2504 both become 1250.
        // Keys stay distinct while the mesh spans less than 262.144 units on each axis, and the
        // three axes leave 10 bits for the bone.
        for (int axis = 0; axis < 3; ++axis) key = key << 18 | (RoundToInt(vertex.position[axis] * 1000) & 0x3FFFF);
        points.Join(firstAt.try_emplace(key, index).first->second, index);
    }
    return points;
}

/// For each vertex, the sides of the box around the connected piece that it belongs to, shortest first.
std::vector<std::array<float, 3>> PieceSizes(const Mesh& mesh, Groups pieces) {
    // Joins each corner to the first of its triangle. `pieces` is a copy, so the caller's welded
    // points are not merged into whole pieces.
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) pieces.Join(mesh.indices[i - i % 3], mesh.indices[i]);
    std::vector<Bounds> boxes;
    for (const Vertex& vertex : mesh.vertices) boxes.push_back({vertex.position, vertex.position});
    for (std::uint32_t i = 0; i < boxes.size(); ++i) boxes[pieces.Leader(i)].Include(mesh.vertices[i].position);

    std::vector<std::array<float, 3>> sizes;
    for (std::uint32_t i = 0; i < boxes.size(); ++i) {
        const Vec3 size = boxes[pieces.Leader(i)].Size();
        std::ranges::sort(sizes.emplace_back(std::array{size.x, size.y, size.z}));
    }
    return sizes;
}

}  // namespace

Mesh Silhouette(const Mesh& mesh, float tolerance) {
    Groups points = Weld(mesh);
    const auto sizes = PieceSizes(mesh, points);
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const std::uint32_t a = points.Leader(mesh.indices[i]),
                            b = points.Leader(mesh.indices[i - i % 3 + (i + 1) % 3]);
        // A thin piece keeps its thickness.
        const float limit = std::min(tolerance, 0.3f * sizes[a][0]);
        // Leaders are looked up afresh for each edge, so the distance is between the points as
        // merged so far. With a tolerance of 0.05, a piece 0.1 thick collapses only edges shorter
        // than 0.03.
        if (Distance(mesh.vertices[a].position, mesh.vertices[b].position) < limit) points.Join(a, b);
    }

    Mesh result{.name = mesh.name, .bounds = mesh.bounds};
    std::unordered_map<std::uint32_t, std::uint32_t> kept;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const std::array corners{points.Leader(mesh.indices[first]), points.Leader(mesh.indices[first + 1]),
                                 points.Leader(mesh.indices[first + 2])};
        const bool collapsed = corners[0] == corners[1] || corners[1] == corners[2] || corners[2] == corners[0];
        // Drops pieces that are small all round or thin as a needle: at a tolerance of 0.1, those
        // with a longest side under 0.16 or a middle one under 0.03.
        const bool tiny = sizes[corners[0]][2] < 1.6f * tolerance || sizes[corners[0]][1] < 0.3f * tolerance;
        if (collapsed || tiny) continue;
        for (const std::uint32_t corner : corners) {
            const auto [entry, isNew] = kept.try_emplace(corner, result.vertices.size());
            const Vertex& vertex = mesh.vertices[corner];
            if (isNew) result.vertices.push_back({vertex.position, {}, Pack(kWhite), vertex.bone, 0, vertex.sway});
            result.indices.push_back(entry->second);
        }
    }
    for (std::uint32_t index = 0; index < mesh.vertices.size(); ++index) {
        const auto entry = kept.find(points.Leader(index));
        // Every source vertex adds its normal to the corner it was merged into, even if its own
        // triangles were dropped. At a box's corner the three face normals sum to (1, 1, 1), which
        // becomes about 0.58 on each axis, so the faces share one outward direction.
        if (entry != kept.end()) result.vertices[entry->second].normal += mesh.vertices[index].normal;
    }
    for (Vertex& vertex : result.vertices) vertex.normal = Normalized(vertex.normal);
    return result;
}

}  // namespace tide
