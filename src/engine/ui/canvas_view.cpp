/*
 * Lays out a canvas's tree of objects on demand and maps canvas units to pixels or the world, and
 * back. The constructor fixes the mapping as an origin and two axis vectors, on which the
 * conversions rely. Root makes the first node, and Place derives each child's size, transform,
 * tint and clip from its parent's node. Walk goes down the tree with Place, while Locate climbs to
 * the root and places only the chain of ancestors, so both agree on where an object is.
 */
#include "engine/ui/canvas_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/layout.h"

namespace tide {
namespace {

/// The rectangles that an object's layout gives to its children.
class Arrangement {
public:
    // Without both a layout and an element on the parent, the two lists stay empty, and Find then
    // answers null for every child.
    explicit Arrangement(const LaidOut& parent) {
        const Layout* layout = parent.object->Get<Layout>();
        const Element* element = layout ? parent.object->Get<Element>() : nullptr;
        if (!element) return;
        children_ = ArrangedChildren(*element);
        // The rectangles are matched to the children by index, so both lists must keep the same
        // order.
        rects_ = layout->Arrange(parent.size, children_);
    }

    // Null tells Place to fall back on the child's own placement.
    const Rect* Find(const Object& child) const {
        for (std::size_t i = 0; i < children_.size(); ++i) {
            if (&children_[i]->object() == &child) return &rects_[i];
        }
        return nullptr;
    }

private:
    std::vector<Element*> children_;
    std::vector<Rect> rects_;
};

// Whatever FitToContent changes in the size is shared out by the pivot, so the pivot's point stays
// put. A width from 0 to 100 fitted to 60 with a pivot of 0.5 starts at 0 + 40 * 0.5 = 20 and ends
// at 80, still centred on 50.
Rect OwnRect(const Element& element, Vec2 parentSize) {
    const Rect placed = element.Within({{}, parentSize});
    const Vec2 size = FitToContent(element, placed.Size());
    const Vec2 min = placed.min + (placed.Size() - size) * element.pivot;
    return {min, min + size};
}

// Combines with what the node inherited, so a group can only fade further than its ancestors, and
// cannot block raycasts again once one of them has stopped doing so.
void ApplyGroup(LaidOut& node) {
    const CanvasGroup* group = node.object->Get<CanvasGroup>();
    if (!group) return;
    node.tint.a *= Clamp01(group->alpha);
    node.blocksRaycasts &= group->blocksRaycasts;
}

// All four corners are mapped, because under a rotation any of them may become the outermost.
template <class Map>
Rect EncloseCorners(const Rect& rect, Map map) {
    Rect bounds{map(rect.min), map(rect.min)};
    for (const Vec2& corner : {rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        const Vec2 point = map(corner);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

}  // namespace

std::optional<Vec2> Affine::Undo(Vec2 point) const {
    const float area = x.x * y.y - x.y * y.x;
    // The area spanned by the axes is the determinant that the result is divided by. With axes (2,
    // 0) and (0, 4) and origin (10, 10), the point (14, 18) has offset (4, 8) and area 8, which
    // gives (16, 16) / 8 = (2, 2).
    if (std::abs(area) < 1e-8f) return std::nullopt;
    const Vec2 offset = point - origin;
    return Vec2(offset.x * y.y - offset.y * y.x, x.x * offset.y - x.y * offset.x) / area;
}

Rect Affine::Enclose(const Rect& rect) const {
    return EncloseCorners(rect, [this](Vec2 point) { return Apply(point); });
}

// The inner axes are directions and must not pick up this origin; the inner origin is a point, so
// it goes through Apply.
Affine Affine::operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.origin)};
}

CanvasView::CanvasView(const Canvas& canvas, Purpose purpose) : canvas_(canvas), purpose_(purpose) {
    const Object& object = canvas.object();
    if (!IsInWorld()) {
        const float scale = Canvas::ScreenScale();
        size_ = Input::ScreenSize() / scale;
        right_ = kRight * scale * object.LocalScale().x;
        up_ = kUp * scale * object.LocalScale().y;
        // Centres the canvas when its local scale is not 1. On 1000 pixels at a screen scale of 2
        // it is 500 units wide; a local scale of 0.5 makes that 500 pixels, starting at 250.
        origin_ = (Vec3(Input::ScreenSize(), 0) - right_ * size_.x - up_ * size_.y) / 2.0f;
        return;
    }

    const Element* element = object.Get<Element>();
    size_ = element ? FitToContent(*element, element->size) : Vec2();
    const Vec2 pivot = size_ * (element ? element->pivot : Pin::kCenter);
    const Quat facing = canvas.facesCamera ? Camera::Main().rotation : object.Rotation();
    right_ = facing * kRight * canvas.unitSize * object.WorldScale().x;
    up_ = facing * kUp * canvas.unitSize * object.WorldScale().y;
    // Steps back from the object's position so that the pivot lands on it.
    origin_ = object.Position() - right_ * pivot.x - up_ * pivot.y;
    // Must come last, since KeepWithin measures the canvas through the finished origin and axes.
    if (canvas.keptWithin && canvas.facesCamera) KeepWithin(canvas.keptWithin());
}

// `span` holds the left and right limits in pixels. A canvas from 100 to 300 with its point at 200
// and a left limit of 150 slides by 50, which is within the 100 that its point allows either way.
void CanvasView::KeepWithin(Vec2 span) {
    const Rect onScreen = ToScreen(Rect{{}, size_});
    const float width = onScreen.Size().x;
    if (width <= 0) return;
    float slide = 0;
    if (onScreen.min.x < span.x) slide = span.x - onScreen.min.x;
    // When both edges stick out, the right one decides, as its slide is negative.
    if (onScreen.max.x > span.y) slide = std::min(slide, span.y - onScreen.max.x);
    const float anchor = Camera::Main().WorldToScreen(canvas_.object().Position()).x;
    // The canvas may slide only until its edge meets its point, so it never parts from it here.
    slide = std::clamp(slide, anchor - onScreen.max.x, anchor - onScreen.min.x);
    // Its point may leave the span and the screen, but the canvas stays whole on the screen, fading out as the point
    // goes on.
    const float screen = Input::ScreenSize().x;
    // The width check also keeps the clamp's bounds in order, which std::clamp requires.
    if (width <= screen) slide = std::clamp(slide, -onScreen.min.x, screen - onScreen.max.x);
    const float outside = std::max(span.x - anchor, anchor - span.y);
    // Inside the span `outside` is not positive and the opacity stays 1. A point 50 pixels beyond
    // it fades a canvas 200 wide to 0.75, and one a whole width beyond to 0.
    fade_ = Clamp01(1 - outside / width);
    // Facing the camera, the canvas's x runs evenly along the screen's.
    origin_ += right_ * (slide / width * size_.x);
}

bool CanvasView::IsInWorld() const {
    return canvas_.space == CanvasSpace::World;
}

bool CanvasView::IsOnScreen() const {
    if (!IsInWorld()) return true;
    const Camera& camera = Camera::Main();
    // Only the depth of the object's own position is tested, before the corners are projected.
    if (camera.WorldToScreen(canvas_.object().Position()).z < camera.nearClip) return false;
    constexpr Vec2 kOverhang(80);  // Children may stick out of the canvas.
    return !ToScreen(Rect{-kOverhang, size_ + kOverhang}).Intersection({{}, Input::ScreenSize()}).IsEmpty();
}

Vec2 CanvasView::ToScreen(Vec2 canvasPoint) const {
    const Vec3 point = ToOutput(canvasPoint);
    return Vec2(IsInWorld() ? Camera::Main().WorldToScreen(point) : point);
}

Rect CanvasView::ToScreen(const Rect& canvasRect) const {
    return EncloseCorners(canvasRect, [this](Vec2 point) { return ToScreen(point); });
}

// Meets the plane of the canvas with a ray through the pixel; a screen canvas gets a ray straight
// along the depth axis. Empty when the ray runs along the plane, when the plane lies behind it, or
// when an axis has a zero scale, as the normal is then zero too. The result may lie outside the
// canvas.
std::optional<Vec2> CanvasView::FromScreen(Vec2 screenPoint) const {
    const Vec3 normal = Cross(right_, up_);
    const Ray ray = IsInWorld() ? Camera::Main().ScreenRay(screenPoint) : Ray{Vec3(screenPoint, -1), kForward};
    const float approach = Dot(ray.direction, normal);
    if (approach == 0) return std::nullopt;
    const float distance = Dot(origin_ - ray.origin, normal) / approach;
    if (distance < 0) return std::nullopt;
    const Vec3 offset = ray.PointAt(distance) - origin_;
    // Dividing by the squared length turns the projection into canvas units: 6 pixels along an
    // axis of length 2 give 12 / 4 = 3.
    return Vec2(Dot(offset, right_) / SqrLength(right_), Dot(offset, up_) / SqrLength(up_));
}

LaidOut CanvasView::Root() const {
    LaidOut root{.object = &canvas_.object(), .size = size_};
    ApplyGroup(root);
    if (purpose_ == Purpose::Drawing) root.tint.a *= fade_;
    // A sign that has faded out where it waits at the screen's edge is gone to the player, and to his taps too.
    if (fade_ <= 0) root.blocksRaycasts = false;
    // The rectangle passed on is the one after KeepWithin has moved it.
    if (purpose_ == Purpose::Drawing && canvas_.opacityAt) root.tint.a *= canvas_.opacityAt(ToScreen(Rect{{}, size_}));
    return root;
}

// A rectangle from the parent's layout comes first, then the child's own element; a child with
// neither fills its parent.
LaidOut CanvasView::Place(const LaidOut& parent, Object& child, const Rect* arranged) const {
    const Element* element = child.Get<Element>();
    const Rect rect = arranged ? *arranged : element ? OwnRect(*element, parent.size) : Rect{{}, parent.size};

    // The copy is how tint, clip and raycast blocking are inherited; object, size and transform
    // are replaced below.
    LaidOut node = parent;
    node.object = &child;
    node.size = glm::max(rect.Size(), Vec2());
    ApplyGroup(node);

    Vec2 scale(child.LocalScale());
    if (const Button* button = purpose_ == Purpose::Drawing ? child.Get<Button>() : nullptr) {
        scale *= button->DrawnScale();
        // Goes into the node's tint, so the button's descendants are tinted as well.
        if (!button->interactable) node.tint = node.tint * button->disabledTint;
    }
    const Vec2 pivot = node.size * (element ? element->pivot : Pin::kCenter);
    Affine local{Vec2(child.LocalRotation() * kRight) * scale.x, Vec2(child.LocalRotation() * kUp) * scale.y};
    // Chosen so that scale and rotation leave the pivot in place. With the rectangle at 10, a
    // pivot of 50 and a scale of 2, the origin is 10 + 50 - 100 = -40, and the pivot maps to -40 +
    // 100 = 60. Apply must see the origin still at zero here.
    local.origin = rect.min + Vec2(child.LocalPosition()) + pivot - local.Apply(pivot);
    node.toCanvas = parent.toCanvas * local;

    // The parent clips, not the node itself, so a clipping element is not cut by its own
    // rectangle. A rotated parent clips to the upright rectangle around it.
    if (const Element* outer = parent.object->Get<Element>(); outer && outer->clipsChildren) {
        const Rect window = parent.toCanvas.Enclose({{}, parent.size});
        node.clip = parent.clip ? parent.clip->Intersection(window) : window;
    }
    return node;
}

// Does not look at whether objects are active, so a hidden one is placed too.
LaidOut CanvasView::Locate(Object& object) const {
    if (&object == &canvas_.object() || !object.Parent()) return Root();
    const LaidOut parent = Locate(*object.Parent());
    return Place(parent, object, Arrangement(parent).Find(object));
}

void CanvasView::Walk(const std::function<void(const LaidOut&)>& visit) const {
    Walk(Root(), visit);
}

void CanvasView::Walk(const LaidOut& node, const std::function<void(const LaidOut&)>& visit) const {
    // Tints multiply on the way down, so nothing below could be seen either. Pointing and
    // rehearsing go on.
    if (purpose_ == Purpose::Drawing && node.tint.a <= 0) return;
    visit(node);
    // Spares leaves the cost of an arrangement.
    if (node.object->Children().empty()) return;
    const Arrangement arrangement(node);
    for (Object* child : node.object->Children()) {
        const bool isShown = child->IsActiveSelf() || purpose_ == Purpose::Rehearsing;
        // A child with a canvas of its own is left out with all its descendants.
        if (isShown && !child->Get<Canvas>()) Walk(Place(node, *child, arrangement.Find(*child)), visit);
    }
}

}  // namespace tide
