#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/render/canvas_list.h"

namespace tide {

/// The batches of one canvas pass, gathered into as few draws as give the same picture. A batch joins an earlier one
/// of the same texture, shading and space when nothing drawn between them overlaps it on the screen, so the health
/// bars of a crowd, or the slots of a window, each take a few draws and not two or three apiece.
struct CanvasRuns {
    struct Run {
        CanvasBatch::Space space;
        TexturePtr texture;
        CanvasBatch::Shading shading;
        std::uint32_t firstIndex = 0, indexCount = 0;  ///< Into `indices`.
    };

    std::vector<Run> runs;
    std::vector<std::uint32_t> indices;  ///< Into the canvas's vertices.
};

/// Where a vertex of that space lands on the screen, in pixels; `std::nullopt` when it cannot be told.
using ToScreen = std::function<std::optional<Vec2>(CanvasBatch::Space, Vec3)>;

/// The batches for which `takes` is true, in their order.
CanvasRuns GatherRuns(const CanvasList& canvas, const std::function<bool(const CanvasBatch&)>& takes,
                      const ToScreen& toScreen);

}  // namespace tide
