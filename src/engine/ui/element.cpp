/*
 * Answers where an element is by building a fresh CanvasView for each question and asking it to
 * locate the object. Sizes and positions therefore reflect the fields as they are at the call, at
 * the cost of laying out the chain of ancestors each time.
 */
#include "engine/ui/element.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_view.h"
#include "engine/ui/layout.h"

namespace tide {

Element& Element::Of(Object& object) {
    Element* element = object.Get<Element>();
    return element ? *element : object.Add<Element>();
}

Canvas* Element::GetCanvas() const {
    return object().GetInParent<Canvas>();
}

Vec2 Element::LaidOutSize() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? CanvasView(*canvas).Locate(object()).size : FitToContent(*this, size);
}

Rect Element::ScreenRect() const {
    const Canvas* canvas = GetCanvas();
    if (!canvas || !object().IsActive()) return {};
    const CanvasView view(*canvas);
    if (!view.IsOnScreen()) return {};
    const LaidOut node = view.Locate(object());
    return view.ToScreen(node.toCanvas.Enclose({{}, node.size}));
}

Rect Element::VisibleScreenRect() const {
    Rect onScreen = ScreenRect().Intersection({{}, Input::ScreenSize()});
    if (onScreen.IsEmpty()) return {};
    // A rectangle that is not empty proves that there is a canvas, so the pointer is not null
    // here.
    const CanvasView view(*GetCanvas());
    const std::optional<Rect> clip = view.Locate(object()).clip;
    if (!clip) return onScreen;
    // An empty clip must be caught first: mapping takes the minimum and maximum of the corners,
    // which would turn reversed ones into a real area.
    return clip->IsEmpty() ? Rect{} : onScreen.Intersection(view.ToScreen(*clip));
}

void Element::MoveToScreenPoint(Vec2 point) {
    const Canvas* canvas = GetCanvas();
    // The canvas's own object has no place within a parent on this canvas.
    if (!canvas || &canvas->object() == &object()) return;
    const CanvasView view(*canvas);
    const LaidOut parent = view.Locate(*object().Parent());
    const std::optional<Vec2> onCanvas = view.FromScreen(point);
    const std::optional<Vec2> target = onCanvas ? parent.toCanvas.Undo(*onCanvas) : std::nullopt;
    // Takes off the point that the anchors and pivot give. In a parent 200 wide with anchors 0 and
    // 1 and a pivot of 0.5 that is 100, so a target of 130 sets 30.
    if (target) position = *target - parent.size * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Object& AddElement(Object& parent, std::string name, const Placement& placement) {
    Object& child = parent.AddChild(std::move(name));
    child.Add<Element>(placement);
    return child;
}

}  // namespace tide
