/*
 * Answers what a pixel hits and gathers the canvases into one list to draw. Hit testing and
 * painting both take the canvases from SortedCanvases and visit them with CanvasView's Walk, so
 * what is painted later is also found nearer the top. Raycast collects hits back to front,
 * reverses them and then adjusts the order for touch; HandlerAt and the PointerRouter build on its
 * first entry. Paint refills one shared list, while Rehearse fills a list of its own.
 */
#include "engine/ui/interface.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/statics.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_list.h"
#include "engine/render/graphics.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/canvas_view.h"
#include "engine/ui/floating_text.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/pointer_router.h"

namespace tide {
namespace {

/// However small a handler looks, it answers to at least this many canvas units each way...
constexpr float kLeastTouchUnits = 44;
/// ...and, on a small screen or far away in the world, to this many pixels: about the width of a fingertip.
constexpr float kLeastTouchPixels = 44;

/// The live canvases of one space, back to front.
std::vector<Canvas*> SortedCanvases(CanvasSpace space) {
    std::vector<Canvas*> canvases = Canvas::Live();
    std::erase_if(canvases, [space](const Canvas* canvas) { return canvas->space != space; });
    const Camera& camera = Camera::Main();
    // False sorts before true, so depth-tested canvases come first and those drawn on top of the
    // world follow. The negated depth puts the farther of two equal orders first, and the id
    // settles ties, so canvases do not swap places between frames.
    std::ranges::sort(canvases, {}, [&](const Canvas* canvas) {
        const float depth = space == CanvasSpace::World ? Dot(canvas->object().Position(), camera.Forward()) : 0;
        return std::tuple(!canvas->depthTested, canvas->sortingOrder, -depth, canvas->Id());
    });
    return canvases;
}

// The finger size in canvas units. At 0.5 pixels per unit, 44 pixels are 88 units, which wins over
// 44; at 2 pixels per unit they are 22, so the 44 units hold. A view that shrinks a unit to
// nothing must not be divided by.
float LeastTouchSize(const CanvasView& view) {
    const float pixelsPerUnit = Length(view.ToScreen(Vec2(1, 0)) - view.ToScreen(Vec2()));
    return pixelsPerUnit > 0 ? std::max(kLeastTouchUnits, kLeastTouchPixels / pixelsPerUnit) : kLeastTouchUnits;
}

// Kept apart so that Raycast can prefer a handler under the finger to one that is merely close.
enum class Hit { Miss, Near, Inside };

/// A handler smaller than `leastSize` is also hit near it, in a margin that makes up the difference.
Hit StopsPointer(const LaidOut& node, Vec2 canvasPoint, float leastSize) {
    // The clip is tested before the margin, so a handler scrolled out of view cannot be hit
    // through its margin.
    if (!node.blocksRaycasts || (node.clip && !node.clip->Contains(canvasPoint))) return Hit::Miss;
    const PointerHandler* handler = node.object->Get<PointerHandler>();
    const Graphic* graphic = node.object->Get<Graphic>();
    const bool handles = handler && handler->TakesPointer();
    // A graphic that blocks the pointer stops it even without a handler; that is how a plain panel
    // covers what lies behind it.
    if (!handles && !(graphic && graphic->blocksPointer && graphic->IsEnabled())) return Hit::Miss;

    const std::optional<Vec2> point = node.toCanvas.Undo(canvasPoint);
    if (!point) return Hit::Miss;
    if (Rect{{}, node.size}.Contains(*point)) return Hit::Inside;
    // With a least size of 44, a 30 x 60 handler gains 7 units left and right and none above or
    // below. Graphics without a handler get no margin.
    const Vec2 margin = handles ? glm::max(leastSize - node.size, Vec2()) / 2.0f : Vec2();
    return Rect{-margin, node.size + margin}.Contains(*point) ? Hit::Near : Hit::Miss;
}

/// Whether a press that is only near `near` should go to `inside` instead: a button that the finger is on beats a
/// neighbour's margin, but a panel between them does not give way.
bool Outranks(const Object& inside, const Object& near) {
    const PointerHandler* handler = inside.Get<PointerHandler>();
    // The handler must sit on the hit object itself, and nothing that drags may be at or above it,
    // so a button inside a scroll view does not jump the queue.
    return handler && PointerRouter::HandlerFor(&inside) == handler && !PointerRouter::HandlerFor(&inside, true) &&
           inside.GetInParent<Canvas>() == near.GetInParent<Canvas>();
}

void PaintCanvas(const Canvas& canvas, CanvasList& list, CanvasView::Purpose purpose = CanvasView::Purpose::Drawing) {
    const CanvasView view(canvas, purpose);
    if (!view.IsOnScreen()) return;
    using Space = CanvasBatch::Space;
    const Space space = !view.IsInWorld() ? Space::Screen : canvas.depthTested ? Space::World : Space::WorldOnTop;
    CanvasPainter painter(list, space, view.ToOutput({}), view.ToOutput({1, 0}), view.ToOutput({0, 1}));
    const bool isRehearsal = purpose == CanvasView::Purpose::Rehearsing;
    view.Walk([&painter, isRehearsal](const LaidOut& node) {
        const Graphic* graphic = node.object->Get<Graphic>();
        if (!graphic || node.size.x <= 0 || node.size.y <= 0) return;
        // A rehearsal goes on past disabled, transparent and clipped graphics, because these may
        // be shown later and need their sprites and letters then.
        if (!isRehearsal && (!graphic->IsEnabled() || graphic->color.a <= 0)) return;
        if (!isRehearsal && node.clip && node.clip->Intersection(node.toCanvas.Enclose({{}, node.size})).IsEmpty())
            return;
        // Begin sets the transform, tint and clip for what follows, so it has to come before the
        // graphic paints.
        painter.Begin(node.toCanvas, node.tint, node.clip);
        isRehearsal ? graphic->Rehearse(painter, node.size) : graphic->Paint(painter, node.size);
    });
}

}  // namespace

std::vector<Object*> Interface::Raycast(Vec2 screenPoint) {
    using Found = std::pair<Object*, Hit>;
    // Filled back to front: world canvases before screen canvases, and within a canvas in the
    // order of the walk.
    std::vector<Found> hits;
    for (const CanvasSpace space : {CanvasSpace::World, CanvasSpace::Screen}) {
        for (const Canvas* canvas : SortedCanvases(space)) {
            const CanvasView view(*canvas);
            const std::optional<Vec2> point = view.IsOnScreen() ? view.FromScreen(screenPoint) : std::nullopt;
            if (!point) continue;
            const float leastSize = LeastTouchSize(view);
            view.Walk([&](const LaidOut& node) {
                if (const Hit hit = StopsPointer(node, *point, leastSize); hit != Hit::Miss) {
                    hits.emplace_back(node.object, hit);
                }
            });
        }
    }
    std::ranges::reverse(hits);
    // What catches presses everywhere, as the joystick does, must not hide the buttons that stand in the world.
    std::ranges::stable_partition(hits,
                                  [](const Found& hit) { return hit.first->GetInParent<Canvas>()->sortingOrder >= 0; });
    // Moves one hit to the front and leaves the rest in order: near A, near B, inside C becomes C,
    // A, B if C outranks A. When the first hit is already an inside one, nothing moves.
    const auto firstInside = std::ranges::find(hits, Hit::Inside, &Found::second);
    if (firstInside != hits.end() && firstInside != hits.begin() &&
        Outranks(*firstInside->first, *hits.front().first)) {
        std::rotate(hits.begin(), firstInside, firstInside + 1);
    }
    std::vector<Object*> objects;
    objects.reserve(hits.size());
    for (const Found& hit : hits) objects.push_back(hit.first);
    return objects;
}

// Looks no further than the topmost hit, so a panel without a handler at or above it gives null
// even if a button lies behind. Callers that need a usable handler must check that themselves.
PointerHandler* Interface::HandlerAt(Vec2 screenPoint) {
    const std::vector<Object*> hits = Raycast(screenPoint);
    return hits.empty() ? nullptr : PointerRouter::HandlerFor(hits.front());
}

void Interface::RoutePointer() {
    // The router remembers the press from frame to frame, so it has to be the same one each time.
    Static<PointerRouter>().Route(Input::GetPointer());
}

const CanvasList& Interface::Paint() {
    // The same list is emptied and refilled on each call, so a caller must be done with the result
    // before the next one.
    CanvasList& list = Static<CanvasList>();
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    list.covered = {};

    for (const Canvas* canvas : SortedCanvases(CanvasSpace::World)) PaintCanvas(*canvas, list);
    const float scale = Canvas::ScreenScale();
    // One canvas unit is `scale` pixels here. Painting the texts between the two groups puts them
    // over the world canvases and under the screen ones.
    CanvasPainter painter(list, CanvasBatch::Space::Screen, {}, kRight * scale, kUp * scale);
    PaintFloatingTexts(painter);

    const std::vector<Canvas*> screens = SortedCanvases(CanvasSpace::Screen);
    for (const Canvas* canvas : screens) PaintCanvas(*canvas, list);
    list.hidesScene = std::ranges::any_of(screens, &Canvas::hidesScene);
    return list;
}

void Interface::Rehearse(const Object& root) {
    if (!Platform::Current().GetDisplay().CanDraw()) return;
    // A separate list, so that the rehearsed windows never mix with the frame that Paint returns.
    CanvasList unseen;
    for (const Canvas* canvas : root.GetAllInChildren<Canvas>(Among::All)) {
        if (canvas->space == CanvasSpace::Screen) PaintCanvas(*canvas, unseen, CanvasView::Purpose::Rehearsing);
    }
    Graphics::Current().Upload(unseen);
}

}  // namespace tide
