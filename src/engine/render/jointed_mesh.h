#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace tide {

/// The triangles of a mesh that move with one bone. Flat faces share no vertices, but they do share the points that
/// those lie at, so each point need only be placed once.
struct MeshPiece {
    struct Point {
        Vec3 position;
        float sway;  ///< From 0 to 1.

        bool operator==(const Point&) const = default;
    };
    struct Corner {
        std::uint32_t point, vertex;
    };

    std::vector<Point> points;
    std::vector<Corner> corners;  ///< Three to a triangle. Their vertices are those of the whole mesh.
};

/// A mesh taken apart at its joints, ready to be drawn.
class JointedMesh {
public:
    explicit JointedMesh(const Mesh& mesh);

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    /// The piece of one bone, or all of them for a negative one.
    std::span<const MeshPiece> Pieces(int bone) const;

private:
    std::vector<Vertex> vertices_;
    std::vector<MeshPiece> pieces_;
};

}  // namespace tide
