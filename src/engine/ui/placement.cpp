/*
 * Turns anchors, pivot, position and size into a rectangle, and builds the common placements that
 * Within later resolves.
 */
#include "engine/ui/placement.h"

namespace tide {

// With a parent 400 wide, anchors at 0 and 1, a centred pivot and a size of -40, the rectangle
// runs from 20 to 380.
Rect Placement::Within(const Rect& parent) const {
    const Vec2 anchored = parent.Size() * (anchorMax - anchorMin);
    const Vec2 min = parent.min + parent.Size() * anchorMin + position - size * pivot;
    return {min, min + anchored + size};
}

Placement Pinned(Vec2 pin, Vec2 offset, Vec2 size) {
    return {pin, pin, pin, offset, size};
}

Placement Centered(Vec2 pin, Vec2 offset, Vec2 size) {
    return {pin, pin, Pin::kCenter, offset, size};
}

Placement Sized(float width, float height) {
    return Pinned(Pin::kCenter, {}, {width, height});
}

Placement Filling(Insets insets) {
    // Unequal insets shift the centre: left 30 and right 10 give position 10 and size -40, which
    // leaves exactly those margins.
    return {.position = Vec2(insets.left - insets.right, insets.bottom - insets.top) / 2.0f, .size = -insets.Total()};
}

Placement TopStrip(float height, Insets insets) {
    return {Pin::kTopLeft,
            Pin::kTopRight,
            Pin::kTop,
            {(insets.left - insets.right) / 2, -insets.top},
            {-insets.Total().x, height}};
}

Placement BottomStrip(float height, Insets insets) {
    return {Pin::kBottomLeft,
            Pin::kBottomRight,
            Pin::kBottom,
            {(insets.left - insets.right) / 2, insets.bottom},
            {-insets.Total().x, height}};
}

}  // namespace tide
