#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace tide {

class CanvasPainter;

/// What an element shows. An object has at most one; disabling it hides it and leaves the children.
class Graphic : public Component {
public:
    Color color;
    /// Stops the pointer from reaching what lies beneath. Buttons and other pointer handlers always do.
    bool blocksPointer = false;

    /// Paints the rectangle from the origin to `size`.
    virtual void Paint(CanvasPainter& painter, Vec2 size) const = 0;
    /// Paints, where nobody sees it, whatever it may come to show there, so that none of it is made in the frame that
    /// first shows it.
    virtual void Rehearse(CanvasPainter& painter, Vec2 size) const { Paint(painter, size); }
};

}  // namespace tide
