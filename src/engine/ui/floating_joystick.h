#pragma once

#include "engine/ui/pointer_handler.h"

namespace tide {

class Element;

/// A thumb stick that appears wherever its element is pressed. WASD and the arrow keys push it too, unless a window
/// covers it.
class FloatingJoystick : public PointerHandler {
public:
    /// A child, shown under the thumb while it is down.
    Ref<Element> base;
    /// A child of `base`.
    Ref<Element> knob;
    /// Canvas units from the centre to a full push.
    float radius = 64;

    /// No longer than 1, with y up; zero while the joystick is hidden.
    Vec2 Direction() const;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    bool IsHeld() const { return held_; }

private:
    bool Drags() const override { return true; }
    void OnCreate() override { Release(); }
    void OnDisable() override { Release(); }
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& /*pointer*/) override { Release(); }
    void Release();

    Vec2 center_;  ///< In pixels.
    Vec2 push_;
    bool held_ = false;
};

}  // namespace tide
