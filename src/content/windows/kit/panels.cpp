/*
 * Builds the kit's images, panels, layouts and scroll areas. The Add functions create a child and
 * pass it on, where there is one, to the Make function that fills an existing object. Scroll
 * content is an ordinary column or grid that Scrolled pads, connects to its view and lets grow
 * with its children.
 */
#include "content/windows/kit/panels.h"

#include "content/art/palette.h"
#include "content/windows/kit/motion.h"
#include "engine/scene/object.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace tide {
namespace {

constexpr float kScrollPadding = 10;

Object& MakeStack(Object& object, StackAxis axis, float spacing, Insets padding, Vec2 alignment) {
    Element::Of(object);
    StackLayout& layout = object.Add<StackLayout>(axis, spacing);
    layout.padding = padding;
    layout.alignment = alignment;
    return object;
}

// Expects content that already has a Layout, which AddColumn and AddGrid see to.
Object& Scrolled(ScrollView& view, Object& content) {
    content.Get<Layout>()->padding = kScrollPadding;
    // Later lists or grids in the same view are padded and sized alike, but do not replace the
    // first as the one that scrolls.
    if (!view.content) view.content = content.Get<Element>();
    return FitContent(content);
}

}  // namespace

Image& AddImage(Object& parent, std::string name, const Placement& placement, Sprite sprite, Color tint) {
    return AddElement(parent, std::move(name), placement).Add<Image>(std::move(sprite), tint);
}

Image& AddIcon(Object& parent, std::string icon, const Placement& placement) {
    return AddImage(parent, "Icon", placement, Sprite(std::move(icon)));
}

Object& AddPanel(Object& parent, std::string name, const Placement& placement, Surface surface) {
    return MakePanel(parent.AddChild(std::move(name)), placement, surface);
}

Object& MakePanel(Object& object, const Placement& placement, Surface surface) {
    Element::Of(object).SetPlacement(placement);
    // Only a window's surface stops the pointer. Cards, wells and the other surfaces let it
    // through to what lies behind them.
    object.Add<Image>(SurfaceSprite(surface)).blocksPointer = surface == Surface::Window;
    return object;
}

Object& MakeRow(Object& object, float spacing, Insets padding, Vec2 alignment) {
    return MakeStack(object, StackAxis::Row, spacing, padding, alignment);
}

Object& MakeColumn(Object& object, float spacing, Insets padding, Vec2 alignment) {
    return MakeStack(object, StackAxis::Column, spacing, padding, alignment);
}

Object& FitContent(Object& object) {
    // Needs a layout on the object, so call it after MakeRow, MakeColumn or AddGrid.
    object.Get<Layout>()->fitsContent = true;
    return object;
}

Object& AddRow(Object& parent, std::string name, const Placement& placement, float spacing, Vec2 alignment) {
    return MakeRow(AddElement(parent, std::move(name), placement), spacing, {}, alignment);
}

Object& AddColumn(Object& parent, std::string name, const Placement& placement, float spacing, Vec2 alignment) {
    return MakeColumn(AddElement(parent, std::move(name), placement), spacing, {}, alignment);
}

// Unlike rows and columns, a grid gives its children the size in `cellSize`, and `spacing` applies
// both across and down.
Object& AddGrid(Object& parent, std::string name, const Placement& placement, int columns, Vec2 cellSize,
                float spacing) {
    GridLayout& grid = AddElement(parent, std::move(name), placement).Add<GridLayout>();
    grid.columns = columns;
    grid.cellSize = cellSize;
    grid.spacing = Vec2(spacing);
    return grid.object();
}

ScrollView& AddScrollView(Object& parent, std::string name, const Placement& placement) {
    ScrollView& view = AddPanel(parent, std::move(name), placement, Surface::Well).Add<ScrollView>();
    // A strip 5 wide along the right edge, 2 units in from it. It is 24 shorter than the view,
    // which leaves 12 free at each end, clear of the rounded corners.
    const Placement rightEdge{Pin::kBottomRight, Pin::kTopRight, Pin::kRight, {-2, 0}, {5, -24}};
    Object& track = AddElement(view.object(), "Track", rightEdge);
    const Image& thumb =
        AddImage(track, "Thumb", Filling(), SurfaceSprite(Surface::Plain), palette::kWood.WithAlpha(0.7f));
    // The thumb is ready before any content exists; `content` stays unset until AddScrollList or
    // AddScrollGrid is called.
    view.thumb = thumb.object().Get<Element>();
    return view;
}

Object& AddScrollList(ScrollView& view, std::string name, float spacing) {
    // The strip starts with no height, pinned to the top of the view, and FitContent makes it as
    // tall as its children need, so new entries extend it downwards.
    return Scrolled(view, AddColumn(view.object(), std::move(name), TopStrip(0), spacing, Pin::kTop));
}

Object& AddScrollGrid(ScrollView& view, std::string name, int columns, Vec2 cellSize, float spacing) {
    return Scrolled(view, AddGrid(view.object(), std::move(name), TopStrip(0), columns, cellSize, spacing));
}

Image& AddSunburst(Object& parent, const Placement& placement) {
    Image& rays = AddImage(parent, "Sunburst", placement, SunburstSprite(), palette::kGold);
    // The turning sets the object's rotation each frame, so a rotation given to the rays elsewhere
    // does not last.
    rays.object().Add<IdleMotion>(IdleMotion::Kind::Turn);
    return rays;
}

}  // namespace tide
