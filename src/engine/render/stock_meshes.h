#pragma once

#include "engine/render/mesh.h"

namespace tide {

/// The white shapes that particles, glows and ribbons are drawn with. Each is one unit across, and the flat ones
/// lie in x and y and face back along z.
struct StockMeshes {
    MeshPtr ball, chip, spark, star, cross, glow, ring;
    MeshPtr triangle;  ///< From the origin to the tips of x and y, seen from both sides.

    StockMeshes();

    static const StockMeshes& Get();
};

}  // namespace tide
