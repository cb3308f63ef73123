/*
 * Turns a drag into a push measured from where the pointer went down, and falls back on the keys
 * while nothing is held. Release returns it to rest and hides the base.
 */
#include "engine/ui/floating_joystick.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/interface.h"

namespace tide {

Vec2 FloatingJoystick::Direction() const {
    if (!IsUsable()) return {};
    if (held_) return push_;
    const Vec2 keys = Input::KeyDirection();
    if (keys == Vec2()) return {};
    const Rect area = Element::Of(object()).ScreenRect();
    const Vec2 thumbRest = area.min + area.Size() * Vec2(0.5f, 0.25f);
    // Keys count only if a pointer at this spot, centred and a quarter of the way up, would reach
    // the joystick.
    return Interface::HandlerAt(thumbRest) == this ? keys : Vec2();
}

void FloatingJoystick::OnPointerDown(const Pointer& pointer) {
    held_ = true;
    center_ = pointer.position;
    if (!base) return;
    base->object().SetActive(true);
    base->MoveToScreenPoint(center_);
}

void FloatingJoystick::OnDrag(const Pointer& pointer) {
    const Vec2 reach = (pointer.position - center_) / (radius * Canvas::ScreenScale());
    // With a radius of 64 and a scale of 2, a drag of 64 pixels gives 0.5, while 256 gives 2 and
    // is cut to 1.
    push_ = reach / std::max(Length(reach), 1.0f);
    if (knob) knob->position = push_ * radius;
}

void FloatingJoystick::Release() {
    held_ = false;
    push_ = {};
    if (knob) knob->position = {};
    if (base) base->object().SetActive(false);
}

}  // namespace tide
