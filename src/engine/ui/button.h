#pragma once

#include "engine/core/event.h"
#include "engine/math/color.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/sprite.h"

namespace tide {

/// Something to tap. It sinks under the finger, and is greyed with all its children while not `interactable`.
class Button : public PointerHandler {
public:
    Event<> onClick;
    /// Raised as the finger lands, for a sound or a tremor.
    Event<> onPress;
    float pressedScale = 0.92f;
    Color disabledTint{0.8f, 0.8f, 0.84f, 1};
    /// Optional: shown in place of the sprite of its own image while it is not `interactable`.
    Sprite disabledSprite;

    /// The scale to draw it at now.
    float DrawnScale() const;

protected:
    void OnClick() override { onClick.Raise(); }

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDisable() override { held_ = false; }

    bool held_ = false;
    float changedAt_ = -1;
};

/// A button that switches between on and off.
class Toggle : public Button {
public:
    /// Each is active only in its own state.
    Ref<Object> shownWhenOn;
    Ref<Object> shownWhenOff;
    Event<bool> onValueChanged;

    bool IsOn() const { return on_; }
    /// Raises `onValueChanged` when that is a change.
    void SetOn(bool on);
    void SetOnSilently(bool on);

private:
    void OnCreate() override { SetOnSilently(on_); }
    void OnClick() override;

    bool on_ = false;
};

}  // namespace tide
