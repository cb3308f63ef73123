/*
 * Turns press and release times into a drawn scale, and lets a toggle flip its state on a click.
 */
#include "engine/ui/button.h"

#include "engine/core/time.h"
#include "engine/math/curve.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

constexpr float kSinkSeconds = 0.06f;
constexpr float kSpringSeconds = 0.18f;

}  // namespace

float Button::DrawnScale() const {
    const float elapsed = Time::RealNow() - changedAt_;
    if (held_) return Lerp(1.0f, pressedScale, elapsed / kSinkSeconds);
    // With a pressed scale of 0.92 this adds 0.08 times the easing, which overshoots 1 before
    // settling, so the button briefly swells.
    return pressedScale + (1 - pressedScale) * EaseOutBack(Clamp01(elapsed / kSpringSeconds));
}

void Button::OnPointerDown(const Pointer&) {
    held_ = true;
    changedAt_ = Time::RealNow();
    onPress.Raise();
}

void Button::OnPointerUp(const Pointer&) {
    held_ = false;
    changedAt_ = Time::RealNow();
}

void Toggle::SetOn(bool on) {
    const bool changed = on != on_;
    SetOnSilently(on);
    // Raised last, so that listeners already find the new state.
    if (changed) onValueChanged.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
    on_ = on;
    if (shownWhenOn) shownWhenOn->SetActive(on);
    if (shownWhenOff) shownWhenOff->SetActive(!on);
}

void Toggle::OnClick() {
    SetOn(!on_);
    Button::OnClick();
}

}  // namespace tide
