/*
 * Builds the canvases, bars and bubbles that stand in the scene, and the styles of the numbers
 * that pop up there. `AddWorldCanvas` is the base of the other widgets, which then replace some of
 * its settings. Placement and fading are given to a canvas as functions of the screen, and
 * distances are divided by the screen scale so that the fades look alike at any resolution.
 */
#include "content/windows/kit/world_widgets.h"

#include "content/art/palette.h"
#include "content/windows/kit/bars.h"
#include "content/windows/kit/panels.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/core/data/tags.h"
#include "game/core/localization/localization_manager.h"

namespace tide {
namespace {

/// Fades a sign out before it slides under the top row of the heads-up display.
float BelowTopRow(const Rect& onScreen) {
    constexpr float kGoneAt = 56, kWholeAt = 100;
    // Measures from the sign's top edge to the top of the screen in canvas units: 56 gives 0, 78
    // gives 0.5 and 100 gives 1.
    return InverseLerp(kGoneAt, kWholeAt, (Camera::ScreenSize().y - onScreen.max.y) / Canvas::ScreenScale());
}

/// Fades it in the same way, and also lets the hero show through it.
float ClearOfHero(const Rect& onScreen) {
    constexpr float kFaintest = 0.25f, kFadeWidth = 20;
    const Object* hero = FindWithTag(tags::kPlayer);
    if (!hero) return BelowTopRow(onScreen);
    const Vec2 chest(Camera::Main().WorldToScreen(hero->Position() + kUp * 1.2f));
    // The clamp finds the point of the sign nearest to the chest, so the gap is zero when the
    // chest lies behind the sign. A gap of 10 gives an opacity of 0.625, which is then multiplied
    // by the fade at the top.
    const float gap = Length(chest - glm::clamp(chest, onScreen.min, onScreen.max)) / Canvas::ScreenScale();
    return BelowTopRow(onScreen) * Lerp(kFaintest, 1.0f, InverseLerp(0.0f, kFadeWidth, gap));
}

/// The room that the columns of buttons at the sides of the heads-up display leave, in pixels.
Vec2 BetweenSideColumns() {
    constexpr float kLeft = 90, kRight = 116;
    const float scale = Canvas::ScreenScale();
    // The left and right limits, not a width and a height: at a scale of 2 on a screen 1000 wide,
    // they are 180 and 768.
    return {kLeft * scale, Camera::ScreenSize().x - kRight * scale};
}

}  // namespace

Object& KeepClearOfSides(Object& canvas) {
    // The object must already have a `Canvas`. The function itself is stored, not its result, so
    // the limits can follow a change of screen size.
    canvas.Get<Canvas>()->keptWithin = BetweenSideColumns;
    return canvas;
}

Object& AddWorldCanvas(Object& parent, std::string name, Vec3 localPosition, Vec2 size) {
    Object& canvas = AddElement(parent, std::move(name), Sized(size.x, size.y));
    canvas.SetLocalPosition(localPosition);
    canvas.Add<Canvas>().space = CanvasSpace::World;
    canvas.Get<Canvas>()->opacityAt = BelowTopRow;
    return canvas;
}

Object& AddGroundCanvas(Object& parent, std::string name, Vec3 localPosition, Vec2 size) {
    Canvas& canvas = *AddWorldCanvas(parent, std::move(name), localPosition, size).Get<Canvas>();
    // Facing the camera would work against the flat rotation set below.
    canvas.facesCamera = false;
    canvas.depthTested = true;
    // Takes back the fade that `AddWorldCanvas` has set, as a sign on the ground is no overlay.
    canvas.opacityAt = nullptr;
    canvas.object().SetRotation(Euler(90, 0, 0));
    return canvas.object();
}

Slider& AddWorldBar(Object& parent, float height, Tone tone, float width) {
    constexpr float kThickness = 13;
    Slider& bar = AddBar(AddWorldCanvas(parent, "Canvas", {0, height, 0}, {width, kThickness}), "Bar",
                         Sized(width, kThickness), tone);
    bar.SetValueSilently(1);
    bar.object().GetInParent<Canvas>()->opacityAt = ClearOfHero;
    return bar;
}

Object& AddBubble(Object& parent, std::string name, Vec3 localPosition, Vec2 size) {
    constexpr float kTailLength = 11;
    Object& bubble = KeepClearOfSides(AddWorldCanvas(parent, std::move(name), localPosition, size));
    // A negative pivot puts the anchor below the bubble, so that the tail's tip meets
    // `localPosition`. For a height of 55 it is -0.2, which is 11 units under the edge. The height
    // must not be zero.
    bubble.Get<Element>()->pivot = {0.5f, -kTailLength / size.y};
    bubble.Get<Canvas>()->opacityAt = ClearOfHero;
    bubble.Add<Image>(SurfaceSprite(Surface::Bubble));
    const Image& tail = AddImage(bubble, "Tail", Pinned(Pin::kBottom, {0, -kTailLength}, {28, 18}), BubbleTailSprite());
    // Otherwise a layout put on the bubble for its icons and texts would move the tail too.
    tail.object().Get<Element>()->ignoresLayout = true;
    return bubble;
}

FloatingText DamageNumbers() {
    return {.fontSize = 30};
}

FloatingText HurtNumbers() {
    return {.color = Color::Hex(0xFF6B66), .fontSize = 30, .prefix = "-"};
}

FloatingText HealNumbers() {
    return {.color = Color::Hex(0x8DF07A), .fontSize = 30, .prefix = "+", .icon = Sprite("heart")};
}

FloatingText GainNumbers(std::string icon) {
    return {.color = palette::kFlame, .fontSize = 27, .prefix = "+", .icon = Sprite(std::move(icon))};
}

FloatingText PopupWords(std::string key, Color color) {
    return {.color = color,
            .fontSize = 34,
            .words = [key] { return Localized(key); },
            .seconds = 1.3f,
            .rise = 100,
            .scatter = 0};
}

}  // namespace tide
