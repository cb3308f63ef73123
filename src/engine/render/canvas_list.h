#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/math/shapes.h"
#include "engine/render/texture.h"

namespace tide {

struct CanvasVertex {
    Vec3 position;  ///< Pixels from the bottom-left corner of the screen, or a point in the world.
    Vec2 uv;
    Color32 color;
    /// For distance fields only: the texture's alpha, which rises toward the inside, at which the shape begins.
    float edge = 0.5f;
};

/// Triangles that are drawn together, blended over what is already there. Either side of a triangle shows.
struct CanvasBatch {
    enum class Shading {
        Plain,          ///< The vertex colour, times the texture when there is one.
        DistanceField,  ///< Edges are smoothed over one pixel at any size.
    };
    enum class Space {
        Screen,
        World,       ///< Hidden by the models in front of it.
        WorldOnTop,  ///< Seen through them, as health bars are.
    };

    TexturePtr texture;  ///< Leaving it out is several times cheaper for large panels.
    Shading shading = Shading::Plain;
    Space space = Space::Screen;
    std::uint32_t firstIndex = 0, indexCount = 0;
};

/// Everything that the interface wants drawn in one frame, after the scene and in this order.
struct CanvasList {
    std::vector<CanvasVertex> vertices;
    std::vector<std::uint32_t> indices;  ///< Into `vertices`, three to a triangle.
    std::vector<CanvasBatch> batches;
    /// Set it while something opaque fills the screen, to spare the drawing of the scene behind it.
    bool hidesScene = false;
    /// The largest rectangle of the screen, in pixels, that is painted over in one opaque colour; empty when there is
    /// none. Nothing of the scene behind it need be drawn.
    Rect covered{};
};

}  // namespace tide
