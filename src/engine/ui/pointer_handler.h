#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace tide {

struct Pointer;

/// A component that answers the pointer anywhere on its element. A press goes to the nearest handler at or above
/// what was hit; once the pointer travels, the nearest handler that drags takes it over.
class PointerHandler : public Component {
public:
    /// While false it still stops the pointer, but does not answer it.
    bool interactable = true;

    /// Live, interactable, and in no locked canvas group.
    bool IsUsable() const;
    /// False for one that only displays, which the pointer passes through.
    virtual bool TakesPointer() const { return IsEnabled(); }

private:
    friend class PointerRouter;

    virtual bool Drags() const { return false; }
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    /// Also when another handler takes the press over.
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// After `OnPointerUp`, when the press ended where it began.
    virtual void OnClick() {}
    /// Only for handlers that drag.
    virtual void OnWheel(float /*notches*/) {}
};

}  // namespace tide
