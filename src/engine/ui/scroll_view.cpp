/*
 * Moves the content by a single offset, 0 at its start and Travel at its end, read from and
 * written to the content's position. Dragging sets the offset and a velocity; after release
 * OnFrame lets Coast carry on the fling or spring back from beyond an end, then fits the thumb.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"

namespace tide {
namespace {

constexpr float kWheelStep = 70;
constexpr float kFriction = 4;    ///< How fast a fling dies down, per second.
constexpr float kRestSpeed = 12;  ///< Canvas units a second, below which it stops.
constexpr float kSpringBack = 16;
constexpr float kDragPastEnd = 0.35f;

}  // namespace

float ScrollView::Offset() const {
    // With y up, content scrolls on by rising, but in a horizontal view by moving left, hence the
    // sign.
    return horizontal ? -content->position.x : content->position.y;
}

void ScrollView::SetOffset(float offset) {
    (horizontal ? content->position.x : content->position.y) = horizontal ? -offset : offset;
}

float ScrollView::Travel() const {
    return std::max(Along(content->LaidOutSize() - Element::Of(object()).LaidOutSize()), 0.0f);
}

float ScrollView::VerticalPosition() const {
    return content && Travel() > 0 ? 1 - Clamp01(Offset() / Travel()) : 1;
}

void ScrollView::SetVerticalPosition(float position) {
    if (!content) return;
    velocity_ = 0;
    SetOffset(Lerp(Travel(), 0.0f, position));
}

void ScrollView::OnCreate() {
    Element::Of(object()).clipsChildren = true;
}

void ScrollView::OnFrame() {
    if (!content) return;
    const float travel = Travel();
    if (!held_) Coast(travel);
    if (thumb) PlaceThumb(travel);
}

// `excess` is how far the offset lies past an end: 130 with a travel of 100 gives 30, which
// shrinks by `spring` until it is within 0.5 and snaps. Exponentials of the frame time keep the
// decay independent of the frame rate.
void ScrollView::Coast(float travel) {
    const float offset = Offset() + velocity_ * Time::RealDelta();
    const float excess = offset - std::clamp(offset, 0.0f, travel);
    const float spring = std::exp(-kSpringBack * Time::RealDelta());
    velocity_ *= excess != 0 ? Square(spring) : std::exp(-kFriction * Time::RealDelta());
    if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
    SetOffset(offset - excess + (std::abs(excess) > 0.5f ? excess * spring : 0));
}

void ScrollView::PlaceThumb(float travel) {
    thumb->object().SetActive(travel >= 1);
    if (travel < 1) return;
    const float length = Along(content->LaidOutSize());
    // For content of 1000 in a window of 250 at offset 300, the view spans 0.3 to 0.55, which from
    // the bottom is 0.45 to 0.7.
    const float from = Clamp01(Offset() / length);
    const float to = Clamp01((Offset() + length - travel) / length);
    if (horizontal) {
        thumb->anchorMin.x = from;
        thumb->anchorMax.x = to;
    } else {
        thumb->anchorMin.y = 1 - to;
        thumb->anchorMax.y = 1 - from;
    }
}

// The router drops a hidden handler without OnPointerUp, so `held_` would otherwise stay set and
// stop the coasting.
void ScrollView::OnDisable() {
    held_ = false;
    velocity_ = 0;
}

void ScrollView::OnPointerDown(const Pointer&) {
    held_ = true;
    velocity_ = 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!content) return;
    float moved = (horizontal ? -pointer.delta.x : pointer.delta.y) / Canvas::ScreenScale();
    if (Offset() < 0 || Offset() > Travel()) moved *= kDragPastEnd;
    SetOffset(Offset() + moved);
    // Averages with the previous speed to smooth uneven frames, and skips frames without elapsed
    // time.
    if (Time::RealDelta() > 0) velocity_ = Lerp(velocity_, moved / Time::RealDelta(), 0.5f);
}

void ScrollView::OnPointerUp(const Pointer&) {
    held_ = false;
}

void ScrollView::OnWheel(float notches) {
    if (!content) return;
    velocity_ = 0;
    SetOffset(std::clamp(Offset() - notches * kWheelStep, 0.0f, Travel()));
}

}  // namespace tide
