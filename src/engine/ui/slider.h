#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_handler.h"

namespace tide {

class Element;

/// A value in a range, shown as a bar that fills from the left. With a `handle`, the player can drag it; without
/// one it only displays, and the pointer passes through it.
class Slider : public PointerHandler {
public:
    /// Its right anchor follows the value.
    Ref<Element> fill;
    /// Its anchors follow the value along its parent.
    Ref<Element> handle;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float Value() const { return value_; }
    float Min() const { return min_; }
    float Max() const { return max_; }
    /// Where the value lies in the range, 0..1.
    float Fraction() const;

    /// Holds the value to the range, and raises `onValueChanged` when that is a change. So do the range's setters.
    void SetValue(float value);
    void SetValueSilently(float value);
    void SetRange(float min, float max);
    void SetMax(float max) { SetRange(min_, max); }

    bool TakesPointer() const override { return IsEnabled() && handle; }

private:
    bool Drags() const override { return true; }
    void OnCreate() override { SetValueSilently(value_); }
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
};

}  // namespace tide
