/*
 * Turns rectangles and polygons into vertices, indices and batches of a shared list. `Begin` sets
 * the transform, tint and clip that hold for the shapes after it, and every shape then passes
 * through `Emit`, which transforms, clips, colours and appends it in drawing order. Along the way
 * the largest opaque rectangle on the screen is noted in the list.
 */
#include "engine/ui/canvas_painter.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace tide {
namespace {

using Corner = CanvasPainter::Corner;

std::array<Corner, 4> Corners(const Rect& rect, const Rect& uv) {
    return {{{rect.min, uv.min},
             {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
             {rect.max, uv.max},
             {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}}};
}

/// Keeps the part of a convex shape that lies on the `side` (1 or -1) of a line across `axis`.
void Cut(const std::vector<Corner>& shape, int axis, float line, float side, std::vector<Corner>& kept) {
    // `kept` must be another vector than `shape`, as it is emptied before the shape is read.
    kept.clear();
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Corner& from = shape[i];
        const Corner& to = shape[(i + 1) % shape.size()];
        const float fromDepth = (from.position[axis] - line) * side;
        const float toDepth = (to.position[axis] - line) * side;
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        // The depths lie on different sides here, so the divisor is not zero: from 3 to -1 gives t
        // = 3 / 4.
        const float t = fromDepth / (fromDepth - toDepth);
        kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
    }
}

/// The rectangle that a convex shape fills, if it has just the four corners of one.
std::optional<Rect> Rectangle(std::span<const CanvasVertex> corners) {
    if (corners.size() != 4) return std::nullopt;
    Rect rect{Vec2(corners[0].position), Vec2(corners[0].position)};
    for (const CanvasVertex& corner : corners) {
        rect.min = glm::min(rect.min, Vec2(corner.position));
        rect.max = glm::max(rect.max, Vec2(corner.position));
    }
    int found = 0;  // One bit for each corner of the rectangle.
    for (const CanvasVertex& corner : corners) {
        const Vec2 spot(corner.position);
        const bool onSide = spot.x == rect.min.x || spot.x == rect.max.x;
        const bool onEnd = spot.y == rect.min.y || spot.y == rect.max.y;
        // The comparison is exact. A corner that is off by rounding makes the shape count as no
        // rectangle, so a cover may be missed but is not made up.
        if (!onSide || !onEnd) return std::nullopt;
        // Bits 0 and 1 are the corners at the lower y, bits 2 and 3 those at the upper. A
        // rectangle without width sets only bits 1 and 3 and is turned down.
        found |= 1 << ((spot.x == rect.max.x) + 2 * (spot.y == rect.max.y));
    }
    // Two at one corner would leave a triangle.
    if (found != 0b1111) return std::nullopt;
    return rect;
}

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

}  // namespace

// `unitX` and `unitY` are the points where canvas (1, 0) and (0, 1) lie, not directions. With the
// origin at x = 2 and `unitX` at x = 4, a canvas x of 3 lands at 2 + 2 * 3 = 8.
CanvasPainter::CanvasPainter(CanvasList& list, CanvasBatch::Space space, Vec3 origin, Vec3 unitX, Vec3 unitY)
    : list_(list), space_(space), origin_(origin), right_(unitX - origin), up_(unitY - origin) {}

void CanvasPainter::Begin(const Affine& toCanvas, Color tint, std::optional<Rect> clip) {
    toCanvas_ = toCanvas;
    tint_ = tint;
    clip_ = clip;
}

void CanvasPainter::Quad(const Rect& rect, const AtlasRegion& region, Color color) {
    if (!rect.IsEmpty()) Emit(Corners(rect, region.uv), region.texture, color, std::nullopt);
}

void CanvasPainter::Polygon(std::span<const Corner> corners, const TexturePtr& texture, Color color) {
    Emit(corners, texture, color, std::nullopt);
}

void CanvasPainter::Field(const Rect& rect, const AtlasRegion& region, Color color, float edge) {
    Emit(Corners(rect, region.uv), region.texture, color, edge);
}

void CanvasPainter::NoteCover(std::uint32_t firstVertex) {
    // Reads to the end of the list, so it must be called before another shape adds its vertices.
    const std::optional<Rect> rect = Rectangle(std::span(list_.vertices).subspan(firstVertex));
    // Only the single largest rectangle is kept; covers are not joined.
    if (rect && Area(*rect) > Area(list_.covered)) list_.covered = *rect;
}

void CanvasPainter::Emit(std::span<const Corner> corners, const TexturePtr& texture, Color color,
                         std::optional<float> edge) {
    shape_.assign(corners.begin(), corners.end());
    // Comes before clipping because the clip is in canvas units and stays upright even when the
    // shape is turned.
    for (Corner& corner : shape_) corner.position = toCanvas_.Apply(corner.position);
    // Two cuts per axis go to `spare_` and back, so the result always ends up in `shape_`.
    for (int axis = 0; clip_ && axis < 2; ++axis) {
        Cut(shape_, axis, clip_->min[axis], 1, spare_);
        Cut(spare_, axis, clip_->max[axis], -1, shape_);
    }
    const Color32 packed = Pack(color * tint_);
    // Leaves before a batch is opened, so that a shape clipped away or fully transparent does not
    // break up the batches around it.
    if (shape_.size() < 3 || packed.a == 0) return;

    const auto shading = edge ? CanvasBatch::Shading::DistanceField : CanvasBatch::Shading::Plain;
    const CanvasBatch* last = list_.batches.empty() ? nullptr : &list_.batches.back();
    // Only the last batch may be extended, since joining an earlier one would draw the shape
    // beneath what came between. `edge` is stored per vertex and so does not split batches.
    if (!last || last->texture != texture || last->shading != shading || last->space != space_) {
        list_.batches.push_back({texture, shading, space_, static_cast<std::uint32_t>(list_.indices.size())});
    }

    const auto first = static_cast<std::uint32_t>(list_.vertices.size());
    for (const Corner& corner : shape_) {
        const Vec3 position = origin_ + right_ * corner.position.x + up_ * corner.position.y;
        list_.vertices.push_back({position, corner.uv, packed, edge.value_or(0)});
    }
    // Only an untextured shape at full alpha is known here to hide what lies behind it.
    if (space_ == CanvasBatch::Space::Screen && !texture && packed.a == 255) NoteCover(first);
    // Clipping a rectangle can leave more than four corners, so the fan takes any count: five
    // corners give three triangles, or 9 indices.
    for (std::uint32_t i = 2; i < shape_.size(); ++i) {
        list_.indices.insert(list_.indices.end(), {first, first + i - 1, first + i});
        list_.batches.back().indexCount += 3;
    }
}

}  // namespace tide
