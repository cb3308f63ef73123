#pragma once

#include <optional>
#include <span>

#include "engine/render/canvas_list.h"
#include "engine/ui/atlas.h"
#include "engine/ui/canvas_view.h"

namespace tide {

/// Turns the shapes of graphics into clipped, batched triangles.
class CanvasPainter {
public:
    struct Corner {
        Vec2 position, uv;
    };

    /// The three points are where the canvas's origin, (1, 0) and (0, 1) lie on the screen or in the world.
    CanvasPainter(CanvasList& list, CanvasBatch::Space space, Vec3 origin, Vec3 unitX, Vec3 unitY);

    /// Sets the space, tint and clipping of the shapes that follow.
    void Begin(const Affine& toCanvas, Color tint, std::optional<Rect> clip = std::nullopt);

    /// Shows a region of a texture, or a plain colour when the region has none.
    void Quad(const Rect& rect, const AtlasRegion& region, Color color);
    /// A convex shape.
    void Polygon(std::span<const Corner> corners, const TexturePtr& texture, Color color);
    /// Shows the part of a distance field that is above `edge`.
    void Field(const Rect& rect, const AtlasRegion& region, Color color, float edge);

private:
    void Emit(std::span<const Corner> corners, const TexturePtr& texture, Color color, std::optional<float> edge);
    /// Keeps the shape that begins at that vertex as what the interface covers, if it is a larger rectangle.
    void NoteCover(std::uint32_t firstVertex);

    CanvasList& list_;
    CanvasBatch::Space space_;
    Vec3 origin_, right_, up_;
    Affine toCanvas_;
    Color tint_;
    std::optional<Rect> clip_;
    std::vector<Corner> shape_, spare_;
};

}  // namespace tide
