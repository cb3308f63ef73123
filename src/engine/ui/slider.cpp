/*
 * Keeps the value within its range and mirrors it in the anchors of the fill and the handle;
 * dragging goes through SetValue and so raises the event on a change.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/element.h"

namespace tide {

float Slider::Fraction() const {
    // With only one value to pick, a bar that is full says so better than an empty one.
    if (max_ <= min_) return max_ > 0 ? 1 : 0;
    return InverseLerp(min_, max_, value_);
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetValueSilently(float value) {
    if (wholeNumbers) value = static_cast<float>(RoundToInt(value));
    // Clamps after rounding, and yields `min_` if the range is reversed.
    value_ = std::max(min_, std::min(value, max_));
    if (fill) fill->anchorMax.x = Fraction();
    if (handle) handle->anchorMin.x = handle->anchorMax.x = Fraction();
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    // Clamps again: 8 in a new range of 0 to 5 becomes 5 and raises the event.
    SetValue(value_);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!handle) return;
    const Rect track = Element::Of(*handle->object().Parent()).ScreenRect();
    SetValue(Lerp(min_, max_, InverseLerp(track.min.x, track.max.x, pointer.position.x)));
}

}  // namespace tide
