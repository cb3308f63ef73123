#pragma once

// Interface lengths are canvas units, of which a 540 x 960 screen has one to a pixel. As in the world, y is up.

#include "engine/math/math.h"
#include "engine/math/shapes.h"

namespace tide {

/// Points of a rectangle, as fractions of its size.
struct Pin {
    static constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
    static constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
    static constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
};

/// Room left inside each edge of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

/// Where a rectangle sits in its parent's. By default it fills it.
struct Placement {
    /// The part of the parent that the rectangle hangs from: a point, a line or an area.
    Vec2 anchorMin = Pin::kBottomLeft;
    Vec2 anchorMax = Pin::kTopRight;
    /// The point that `position` places, and that scale and rotation leave still.
    Vec2 pivot = Pin::kCenter;
    Vec2 position;
    /// Added to the size of the anchored area. In a row or column, a side of 0 takes the room there is.
    Vec2 size;

    Rect Within(const Rect& parent) const;
};

/// Puts the rectangle's `pin` point at `offset` from the same point of the parent.
Placement Pinned(Vec2 pin, Vec2 offset, Vec2 size);
/// Puts the rectangle's centre at `offset` from the parent's `pin` point.
Placement Centered(Vec2 pin, Vec2 offset, Vec2 size);
/// In the middle of the parent, or wherever a row, column or grid puts it.
Placement Sized(float width, float height);
Placement Filling(Insets insets = {});
/// Along the parent's top or bottom edge, from side to side.
Placement TopStrip(float height, Insets insets = {});
Placement BottomStrip(float height, Insets insets = {});

}  // namespace tide
