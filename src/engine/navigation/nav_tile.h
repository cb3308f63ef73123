#pragma once

#include <span>
#include <vector>

#include "engine/math/shapes.h"

class dtNavMesh;

namespace tide {

/// Everything that one square of the navigation mesh is baked from.
struct TileInput {
    static constexpr float kCellSize = 0.25f;
    static constexpr int kCells = 48;
    /// How far a tile looks into its neighbours, in cells.
    static constexpr int kBorderCells = 4;
    static constexpr float kSize = kCells * kCellSize;
    static constexpr float kBorder = kBorderCells * kCellSize;

    struct Triangle {
        Vec3 a, b, c;
        float minHeight;
    };
    struct Cut {
        std::span<const Vec3> outline;
        float bottom, top;
    };

    int column = 0, row = 0;
    std::vector<Triangle> triangles;
    std::vector<Cut> cuts;

    bool Reaches(const Bounds& bounds) const {
        return bounds.max.x >= column * kSize - kBorder && bounds.min.x <= (column + 1) * kSize + kBorder &&
               bounds.max.z >= row * kSize - kBorder && bounds.min.z <= (row + 1) * kSize + kBorder;
    }
};

/// Replaces one tile of the mesh; a tile with nothing to walk on is left out.
void BakeTile(const TileInput& input, dtNavMesh& mesh);

}  // namespace tide
