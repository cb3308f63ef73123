#include "engine/ui/pointer_router.h"

#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/pointer_handler.h"

namespace tide {
namespace {

/// Canvas units that a finger may slip and still be tapping.
constexpr float kDragThreshold = 12;

Object* TopmostAt(Vec2 screenPoint) {
    const std::vector<Object*> hits = Interface::Raycast(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

PointerHandler* IfUsable(PointerHandler* handler) {
    return handler && handler->IsUsable() ? handler : nullptr;
}

}  // namespace

PointerHandler* PointerRouter::HandlerFor(const Object* object, bool mustDrag) {
    for (; object; object = object->Get<Canvas>() ? nullptr : object->Parent()) {
        PointerHandler* handler = object->Get<PointerHandler>();
        if (handler && handler->TakesPointer() && (!mustDrag || handler->Drags())) return handler;
    }
    return nullptr;
}

void PointerRouter::Route(const Pointer& pointer) {
    if (pointer.pressed) Press(pointer);
    if (pointer.held) Move(pointer);
    if (pointer.released) Release(pointer);
    if (pointer.wheel == 0) return;
    if (PointerHandler* handler = IfUsable(HandlerFor(TopmostAt(pointer.position), true))) {
        handler->OnWheel(pointer.wheel);
    }
}

void PointerRouter::Press(const Pointer& pointer) {
    // A release can go missing, as when the window loses the pointer; the joystick would then stay pushed for good.
    if (pressed_) pressed_->OnPointerUp(pointer);
    const Object* hit = TopmostAt(pointer.position);
    pressedAt_ = pointer.position;
    pressed_ = IfUsable(HandlerFor(hit));
    dragger_ = IfUsable(HandlerFor(hit, true));
    if (pressed_) pressed_->OnPointerDown(pointer);
}

void PointerRouter::Move(const Pointer& pointer) {
    // A handler that is hidden under the finger loses the press for good, even if it is shown again.
    if (pressed_ && !pressed_->IsLive()) pressed_ = nullptr;
    if (dragger_ && !dragger_->IsLive()) dragger_ = nullptr;
    if (!dragger_ || pointer.pressed) return;

    if (pressed_.Get() != dragger_.Get()) {
        if (Length(pointer.position - pressedAt_) < kDragThreshold * Canvas::ScreenScale()) return;
        if (pressed_) pressed_->OnPointerUp(pointer);
        pressed_ = dragger_;
        dragger_->OnPointerDown(pointer);
    }
    dragger_->OnDrag(pointer);
}

void PointerRouter::Release(const Pointer& pointer) {
    const Ref<PointerHandler> handler = std::exchange(pressed_, nullptr);
    dragger_ = nullptr;
    if (!handler) return;
    handler->OnPointerUp(pointer);
    if (!handler->Drags() && handler->IsUsable() && Interface::HandlerAt(pointer.position) == handler.Get()) {
        handler->OnClick();
    }
}

}  // namespace tide
