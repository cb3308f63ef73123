/*
 * Paints a sprite or a plain rectangle, cut down to the filled amount. PaintSprite settles the
 * rectangle, texture region and tint, then hands over to one of three painters: a fan for a
 * partial radial fill, nine cells for a sprite that has a painting, or a single quad. The last two
 * share PaintPart, which does the cutting.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/sprite_cache.h"

namespace tide {
namespace {

constexpr Color kShine = Color::Hex(0xFFD24A);
/// Above this area in canvas units, the middle of a sliced sprite is drawn without its texture, which is much faster.
constexpr float kPlainArea = 12000;

/// Paints only what of `rect` lies inside `shown`.
void PaintPart(CanvasPainter& painter, const Rect& rect, const Rect& shown, const AtlasRegion& region, Color color) {
    const Rect part = rect.Intersection(shown);
    if (part.IsEmpty()) return;
    // The texture is cut by the same fractions as the rectangle, so a partial fill crops the
    // picture and does not squeeze it. For a rectangle from 0 to 100 shown up to 25, the region
    // runs from 0 to 0.25.
    painter.Quad(part, region.Part((part.min - rect.min) / rect.Size(), (part.max - rect.min) / rect.Size()), color);
}

void PaintSliced(CanvasPainter& painter, Vec2 size, const Rect& shown, const SpritePainting& painting,
                 const AtlasRegion& region, Color color) {
    // Borders that do not fit shrink together, so that round corners stay round.
    const Vec2 room = size / glm::max(painting.border * 2.0f, Vec2(0.001f));
    // A border of 20 on a side of 30 has room for 0.75 of itself and becomes 15, so the two halves
    // just meet.
    const Vec2 border = painting.border * std::min({room.x, room.y, 1.0f});
    const Vec2 share = painting.border / painting.size;
    const std::array<Vec2, 4> lines{Vec2(), border, size - border, size};
    // These stay at the sprite's full border even when the drawn border has shrunk, so a corner is
    // scaled down whole.
    const std::array<Vec2, 4> fractions{Vec2(), share, 1.0f - share, Vec2(1)};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            // Without a border on both axes, the middle cell reaches the sprite's edge and needs
            // its texture.
            const bool isMiddle = row == 1 && column == 1 && border.x > 0 && border.y > 0;
            if (isMiddle && cell.Size().x * cell.Size().y > kPlainArea) {
                // The colour at the sprite's centre stands for the whole cell.
                PaintPart(painter, cell, shown, {}, color * painting.paint(painting.size / 2.0f, 1));
                continue;
            }
            const Vec2 from{fractions[column].x, fractions[row].y};
            const Vec2 to{fractions[column + 1].x, fractions[row + 1].y};
            PaintPart(painter, cell, shown, region.Part(from, to), color);
        }
    }
}

/// A fan of one triangle for each eighth of the turn, whose outer corners run along the rectangle's edge.
void PaintRadial(CanvasPainter& painter, const Rect& rect, float amount, const AtlasRegion& region, Color color) {
    const auto corner = [&](Vec2 fraction) -> CanvasPainter::Corner {
        return {rect.min + rect.Size() * fraction, region.uv.min + region.uv.Size() * fraction};
    };
    const auto onEdge = [&](float turn) {
        const Vec2 direction(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
        // Turn 0 points up and the turn grows towards positive x. Dividing by the larger part
        // pushes the direction out to the edge: at 0.125 it is (0.71, 0.71) and becomes the corner
        // (1, 1). Steps of an eighth thus land on each corner, and no triangle cuts one off.
        return corner(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    constexpr float kEighth = 0.125f;
    for (float turn = 0; turn < amount; turn += kEighth) {
        // An amount of 0.3 gives triangles ending at 0.125, 0.25 and 0.3.
        const std::array triangle{corner(Vec2(0.5f)), onEdge(turn), onEdge(std::min(turn + kEighth, amount))};
        painter.Polygon(triangle, region.texture, color);
    }
}

}  // namespace

void Image::Paint(CanvasPainter& painter, Vec2 size) const {
    const Button* button = object().Get<Button>();
    const bool isGreyed = button && !button->interactable && button->disabledSprite;
    PaintSprite(painter, isGreyed ? button->disabledSprite : sprite, size);
}

void Image::Rehearse(CanvasPainter& painter, Vec2 size) const {
    Paint(painter, size);
    for (const Sprite& later : laterSprites) PaintSprite(painter, later, size);
}

void Image::PaintSprite(CanvasPainter& painter, const Sprite& look, Vec2 size) const {
    if (!look && !solid) return;
    const SpritePainting* painting = look.Painting();
    const float side = std::min(size.x, size.y);
    const AtlasRegion region = look ? Static<SpriteCache>().Find(look, side) : AtlasRegion{};
    // A sprite without a painting stays square and centred: in 100 by 60 it is 60 wide with
    // margins of 20 at the sides.
    const Vec2 margin = look && !painting ? (size - side) / 2.0f : Vec2();
    const Rect rect{margin, size - margin};
    const Color tint = shiny ? color * Lerp(kWhite, kShine, 0.5f + 0.5f * std::sin(Time::RealNow() * 6)) : color;

    const float amount = Clamp01(fillAmount);
    // A full radial fill goes on to the ordinary painters, which keep the slices.
    if (fill == ImageFill::Radial && amount < 1) return PaintRadial(painter, rect, amount, region, tint);
    // The shown part grows from the left, or from the bottom when vertical.
    const Rect shown{rect.min,
                     rect.min + rect.Size() * (fill == ImageFill::Vertical ? Vec2(1, amount) : Vec2(amount, 1))};
    if (painting) return PaintSliced(painter, size, shown, *painting, region, tint);
    PaintPart(painter, rect, shown, region, tint);
}

}  // namespace tide
