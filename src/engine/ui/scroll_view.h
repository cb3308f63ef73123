#pragma once

#include "engine/ui/pointer_handler.h"

namespace tide {

class Element;

/// A window onto a larger child element, which the player drags, flings or turns the wheel to move.
class ScrollView : public PointerHandler {
public:
    /// A child that hangs from the top edge, or from the left one when `horizontal`. It may be swapped at any time.
    Ref<Element> content;
    bool horizontal = false;
    /// Optional. Its anchors span the part of the content that is in view; it hides when all of it is.
    Ref<Element> thumb;

    /// 1 at the top, 0 at the bottom.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);

private:
    bool Drags() const override { return true; }
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnWheel(float notches) override;

    /// How far the content has been scrolled from its start.
    float Offset() const;
    void SetOffset(float offset);
    /// The largest offset.
    float Travel() const;
    float Along(Vec2 vector) const { return horizontal ? vector.x : vector.y; }
    void Coast(float travel);
    void PlaceThumb(float travel);

    float velocity_ = 0;
    bool held_ = false;
};

}  // namespace tide
