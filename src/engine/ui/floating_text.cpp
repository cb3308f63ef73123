/*
 * Keeps a shared queue of short-lived texts and paints them from their age alone. Spawn appends a
 * record, and PaintFloatingTexts works out each one's place, size and opacity anew, so no step has
 * to update them between frames.
 */
#include "engine/ui/floating_text.h"

#include <deque>

#include <fmt/format.h>

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/sprite_cache.h"
#include "engine/ui/text_block.h"

namespace tide {
namespace {

constexpr std::size_t kMostInTheAir = 48;
constexpr float kPopSeconds = 0.16f;
constexpr float kFadeFrom = 0.7f;  ///< Of its life.
constexpr Color kOutline = Color::Hex(0x22253A);

struct Floater {
    FloatingText style;
    std::string text;
    Vec3 position;
    float bornAt = 0;
    float drift = 0;
};

struct Floaters {
    std::deque<Floater> list;
};

void Paint(CanvasPainter& painter, const Floater& floater) {
    const FloatingText& style = floater.style;
    const float age = Time::RealNow() - floater.bornAt;
    const float life = age / style.seconds;
    const Vec3 onScreen = Camera::Main().WorldToScreen(floater.position);
    // Skips what has outlived its time or lies behind the camera. The record itself stays in the
    // queue until Spawn pushes it out.
    if (life >= 1 || onScreen.z <= 0) return;

    const TextBlock block({.text = floater.text, .fontSize = style.fontSize});
    const float iconSide = style.icon ? style.fontSize * 1.3f : 0;
    const float indent = iconSide * 1.1f;
    // Grows from 0.4 and overshoots: at 0.16 seconds the size is 1 * (1 + 0.3 * sin(120°)), about
    // 1.26. The extra swell is gone by 0.24 seconds.
    const float scale =
        Lerp(0.4f, 1.0f, age / kPopSeconds) * (1 + 0.3f * std::sin(Clamp01(age / kPopSeconds / 1.5f) * kPi));
    const Vec2 center = Vec2(onScreen) / Canvas::ScreenScale() + Vec2(floater.drift, style.rise) * EaseOut(life);
    const Affine atCenter{{scale, 0}, {0, scale}, center};
    // At 0.85 of its life, half of the opacity is left.
    const Color fade = kWhite.WithAlpha(1 - InverseLerp(kFadeFrom, 1, life));

    // Centres icon and text as one. At font size 100 the indent is 143, so a text 57 wide puts the
    // icon at -100 and the text at 43.
    const float left = -(block.extent.x + indent) / 2;
    painter.Begin(atCenter * Affine{.origin = {left, -iconSide / 2}}, fade);
    if (style.icon) painter.Quad({{}, Vec2(iconSide)}, Static<SpriteCache>().Find(style.icon, iconSide), kWhite);
    painter.Begin(atCenter * Affine{.origin = {left + indent, -block.extent.y / 2}}, fade);
    block.Paint(painter, block.extent, {}, style.color, kOutline);
}

}  // namespace

void FloatingText::Spawn(Vec3 position) const {
    Spawn(position, words ? words() : prefix + suffix);
}

void FloatingText::Spawn(Vec3 position, float number) const {
    Spawn(position, fmt::format("{}{}{}", prefix, RoundToInt(number), suffix));
}

void FloatingText::Spawn(Vec3 position, std::string text) const {
    std::deque<Floater>& floaters = Static<Floaters>().list;
    // When full, the oldest gives way to the new one.
    if (floaters.size() >= kMostInTheAir) floaters.pop_front();
    // The style is copied, so later changes to it leave this text alone.
    floaters.push_back({*this, std::move(text), position, Time::RealNow(), Variety().Range(-scatter, scatter)});
}

void PaintFloatingTexts(CanvasPainter& painter) {
    for (const Floater& floater : Static<Floaters>().list) Paint(painter, floater);
}

}  // namespace tide
