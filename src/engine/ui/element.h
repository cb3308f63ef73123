#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/placement.h"

namespace tide {

class Canvas;

/// Makes its object a rectangle of the interface. Change the fields at will: layout is worked out when it is needed.
///
/// The object's own transform applies on top, so that clips and feedback can move an element without disturbing its
/// neighbours: local x and y shift it, local scale and rotation about z act about the pivot. Use `position` to place
/// it.
class Element : public Component, public Placement {
public:
    /// Descendants are drawn and hit only inside this rectangle.
    bool clipsChildren = false;
    /// Keeps its own placement inside a row, column or grid.
    bool ignoresLayout = false;

    explicit Element(const Placement& placement = {}) : Placement(placement) {}

    /// The object's element; one that fills its parent is added when it has none.
    static Element& Of(Object& object);

    void SetPlacement(const Placement& placement) { static_cast<Placement&>(*this) = placement; }
    /// The nearest canvas at or above this object.
    Canvas* GetCanvas() const;
    /// The size that layout gives it now, in canvas units.
    Vec2 LaidOutSize() const;
    /// What it covers now, in pixels from the screen's bottom-left corner; empty while it is not shown.
    Rect ScreenRect() const;
    /// The part of `ScreenRect` that is on the screen and not scrolled out of view.
    Rect VisibleScreenRect() const;
    /// Sets `position` so that the pivot lies on that pixel.
    void MoveToScreenPoint(Vec2 point);
};

/// A new child of `parent` with an element.
Object& AddElement(Object& parent, std::string name, const Placement& placement = {});

/// Fades, locks or lets the pointer through everything at and below its object.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace tide
