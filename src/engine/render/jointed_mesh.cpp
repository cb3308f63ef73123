/*
 * Splits a mesh by bone and gives each piece a single copy of the points that its vertices share.
 * The constructor sorts the vertices, collects the points from that order, and then rewrites the
 * triangles as corners that name a point of the piece and a vertex of the whole mesh. What
 * `Pieces` returns looks into the object and must not outlive it.
 */
#include "engine/render/jointed_mesh.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace tide {

JointedMesh::JointedMesh(const Mesh& mesh) : vertices_(mesh.vertices) {
    // Sorting brings together the vertices that lie at one point.
    std::vector<std::uint32_t> order(vertices_.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [this](std::uint32_t index) {
        const Vertex& vertex = vertices_[index];
        return std::tuple(vertex.position.x, vertex.position.z, vertex.position.y, vertex.sway);
    });

    std::vector<std::uint32_t> pointOf(vertices_.size());
    for (const std::uint32_t index : order) {
        const Vertex& vertex = vertices_[index];
        // A piece's place is its bone number, so bones 0 and 3 alone make four pieces, two of them
        // empty. Growing may move the pieces, so `points` is taken only afterwards.
        if (vertex.bone >= pieces_.size()) pieces_.resize(vertex.bone + 1);
        std::vector<MeshPiece::Point>& points = pieces_[vertex.bone].points;
        const MeshPiece::Point point{vertex.position, vertex.sway / 255.0f};
        // Vertices of other bones may come between equal ones in the order, but they go to other
        // lists, so comparing with the last point is enough. Sway counts too: one position with
        // two sways makes two points.
        if (points.empty() || points.back() != point) points.push_back(point);
        pointOf[index] = static_cast<std::uint32_t>(points.size() - 1);
    }
    for (const std::uint32_t index : mesh.indices) {
        // Each corner follows its own vertex's bone, so triangles stay whole only if their three
        // corners share one.
        pieces_[vertices_[index].bone].corners.push_back({pointOf[index], index});
    }
}

std::span<const MeshPiece> JointedMesh::Pieces(int bone) const {
    if (bone < 0) return pieces_;
    // No vertex uses so high a bone, so there is nothing to draw for it.
    if (bone >= std::ssize(pieces_)) return {};
    return std::span(pieces_).subspan(bone, 1);
}

}  // namespace tide
