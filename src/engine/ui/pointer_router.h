#pragma once

#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace tide {

class Object;
class PointerHandler;
struct Pointer;

/// Follows one press from the handler that it lands on to its end as a click or a drag.
class PointerRouter {
public:
    void Route(const Pointer& pointer);

    /// The nearest handler at or above an object, within its canvas.
    static PointerHandler* HandlerFor(const Object* object, bool mustDrag = false);

private:
    void Press(const Pointer& pointer);
    void Move(const Pointer& pointer);
    void Release(const Pointer& pointer);

    Ref<PointerHandler> pressed_;
    /// Takes the press over once it has travelled.
    Ref<PointerHandler> dragger_;
    Vec2 pressedAt_;
};

}  // namespace tide
