/*
 * Draws the kit's sprites from code, point by point, without image files. Each sprite function
 * passes Painted a name, a size, a stretch border and a function that lays shapes on a Brush, from
 * the back layer to the front. Shapes are signed distances, negative inside, so they combine by
 * arithmetic: `max` intersects two, adding a number shrinks one, and `abs` turns an edge into a
 * line. Heights run upwards from the bottom edge, and a larger bottom inset leaves a lip showing
 * below a layer.
 */
#include "content/windows/kit/skin.h"

#include <algorithm>
#include <cmath>

#include "content/art/palette.h"
#include "engine/math/shapes.h"
#include "engine/storage/enum_names.h"
#include "engine/ui/placement.h"

namespace tide {
namespace {

using palette::kInk;

constexpr float kLine = 3;  ///< The width of an ink outline.
constexpr Color kTan = Color::Hex(0xEBD5A9);
constexpr Color kTanDark = Color::Hex(0xD2B480);

/// Works out the colour of one point of a sprite by laying shapes over each other.
class Brush {
public:
    Brush(Vec2 size, Vec2 point, float pixel) : size_(size), point_(point), pixel_(pixel) {}

    Vec2 Point() const { return point_; }
    Color Result() const { return color_; }

    /// The distance to a rounded rectangle that is inset from the sprite's edges; negative inside.
    float Box(Insets insets, float radius) const {
        const Rect box = insets.Shrink({{}, size_});
        // Measures from the centre, folded into one quadrant. In a 60 x 60 sprite with radius 18
        // and no insets, the middle gives -12 on both axes and a result of -30; the corner gives
        // 18 on both, so 25.5 - 18 = 7.5 outside.
        const Vec2 beyond = glm::abs(point_ - box.Center()) - box.Size() / 2.0f + radius;
        return Length(glm::max(beyond, Vec2())) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
    }
    float Circle(Vec2 center, float radius) const { return Length(point_ - center) - radius; }
    /// `bottom` up to the height `from`, `top` from the height `to`, and a blend in between.
    Color Rising(Color bottom, float from, Color top, float to) const {
        return Lerp(bottom, top, InverseLerp(from, to, point_.y));
    }

    /// Covers where `distance` is negative.
    void Fill(float distance, Color color, float blur = 0) {
        // The edge fades over one pixel plus the blur: half covered at distance 0, fully covered
        // half that width inside and bare half that width outside.
        const float alpha = color.a * Clamp01(0.5f - distance / (pixel_ + blur));
        // Lays the colour over what is there. Half cover on half cover gives 0.75 in total, and
        // the new colour weighs 0.5 / 0.75, two thirds, in the mix. The check for 0 below avoids a
        // division by zero.
        const float total = alpha + color_.a * (1 - alpha);
        // Where nothing covers, the first colour stays, so that filtering finds no dark fringe.
        if (isBlank_) color_ = color;
        color_ = (total > 0 ? Lerp(color_, color, alpha / total) : color_).WithAlpha(total);
        isBlank_ = false;
    }

private:
    Vec2 size_, point_;
    float pixel_;
    Color color_ = kClear;
    bool isBlank_ = true;
};

// The painter copies `size` and `strokes`, so the sprite can call it after this function has
// returned. Callers put the tone or surface in the name, which gives each variant its own.
template <class Strokes>
Sprite Painted(std::string_view name, Vec2 size, Vec2 border, Strokes strokes) {
    const auto paint = [size, strokes](Vec2 point, float pixel) {
        Brush brush(size, point, pixel);
        strokes(brush);
        return brush.Result();
    };
    return Sprite("kit/" + std::string(name), SpritePainting{size, border, paint});
}

std::string Toned(std::string_view name, Tone tone) {
    return std::string(name) + std::string(EnumName(tone));
}

Color Light(Color color, float amount = 0.3f) {
    return Lerp(color, Color::Hex(0xFFFFE6), amount);
}

/// Shade leans toward the ink's blue on cool colours and toward red on warm ones, never toward grey.
Color Deep(Color color) {
    // The brighter a channel, the less it loses, and red loses least: white becomes 0.86, 0.72,
    // 0.78.
    return {color.r * Lerp(0.55f, 0.86f, color.r), color.g * Lerp(0.55f, 0.72f, color.g),
            color.b * Lerp(0.6f, 0.78f, color.b)};
}

// Each layer covers the one before except at its rim, so the order matters. Dark wood shows as a
// lip 6 high at the bottom, the light brown as a highlight 3 high at the top, and the tan as a
// shadow 5 high above the panel.
void PaintWindow(Brush& brush) {
    brush.Fill(brush.Box(0, 30), kInk);
    brush.Fill(brush.Box(kLine, 27), palette::kWoodDark);
    brush.Fill(brush.Box({kLine, kLine, kLine, 9}, 27), Color::Hex(0xF0BE7A));
    brush.Fill(brush.Box({kLine, 6, kLine, 9}, 27), Color::Hex(0xC98B4B));
    brush.Fill(brush.Box({10, 11, 10, 16}, 21), palette::kWoodDark);
    brush.Fill(brush.Box({12, 13, 12, 18}, 19), kTan);
    brush.Fill(brush.Box({12, 18, 12, 18}, 19), palette::kPanel);
}

void PaintCard(Brush& brush) {
    brush.Fill(brush.Box(0, 16), Color::Hex(0xC9A872));
    brush.Fill(brush.Box({2, 2, 2, 6}, 14), Color::Hex(0xFFFCF2));
}

void PaintWell(Brush& brush) {
    brush.Fill(brush.Box(0, 16), kTanDark);
    // The darker strip is left at the top, where cards have theirs at the bottom, so the area
    // looks sunken and not raised.
    brush.Fill(brush.Box({0, 4, 0, 0}, 16), kTan);
}

void PaintBubble(Brush& brush) {
    brush.Fill(brush.Box(0, 18), kInk);
    brush.Fill(brush.Box(kLine, 15), Color::Hex(0xD5DEEA));
    brush.Fill(brush.Box({kLine, kLine, kLine, 7}, 15), kWhite);
}

void PaintSlot(Brush& brush) {
    brush.Fill(brush.Box(0, 16), kInk);
    brush.Fill(brush.Box(kLine, 13), kWhite.Shade(0.62f));
    brush.Fill(brush.Box({kLine, kLine, kLine, 8}, 13), kWhite);
    brush.Fill(brush.Box({7, 7, 7, 12}, 9), kWhite.Shade(0.86f));
}

}  // namespace

Color ToneColor(Tone tone) {
    switch (tone) {
        case Tone::Green: return Color::Hex(0x5FCB45);
        case Tone::Blue: return Color::Hex(0x3D9BF0);
        case Tone::Gold: return Color::Hex(0xFFBC2B);
        case Tone::Red: return Color::Hex(0xEE4F50);
        case Tone::Purple: return palette::kMagic;
        case Tone::Grey: return Color::Hex(0x9AA6BA);
        case Tone::Wood: return Color::Hex(0xCF9254);
    }
    // Reached only by a value that matches none of the cases.
    return kWhite;
}

Sprite SurfaceSprite(Surface surface) {
    // The border has to hold the rounded corners, whose radius is 30 on a window and at most 18
    // elsewhere. The sprite is twice the border plus 4, so 84 or 48, and the 4 units in the middle
    // are what stretches.
    const Vec2 border(surface == Surface::Window ? 40 : 22);
    return Painted(EnumName(surface), border * 2.0f + 4.0f, border, [surface](Brush& brush) {
        switch (surface) {
            case Surface::Window: return PaintWindow(brush);
            case Surface::Card: return PaintCard(brush);
            case Surface::Well: return PaintWell(brush);
            case Surface::Shade: return brush.Fill(brush.Box(0, 18), Color::Hex(0x1B2038, 0.66f));
            case Surface::Bubble: return PaintBubble(brush);
            case Surface::Slot: return PaintSlot(brush);
            case Surface::Plain: return brush.Fill(brush.Box(0, 16), kWhite);
            case Surface::Frame: return brush.Fill(std::abs(brush.Box(2.5f, 16)) - 2.5f, kWhite);
        }
    });
}

Sprite ButtonSprite(Tone tone) {
    return Painted(Toned("Button", tone), {60, 60}, {28, 28}, [color = ToneColor(tone)](Brush& brush) {
        brush.Fill(brush.Box(0, 18), kInk);
        brush.Fill(brush.Box(kLine, 15), Deep(color));
        brush.Fill(brush.Box({kLine, kLine, kLine, 10}, 15), Light(color, 0.55f));
        brush.Fill(brush.Box({kLine, 6, kLine, 10}, 15), brush.Rising(color, 32, Light(color, 0.22f), 54));
        // The shine covers 10 to 21 across and 46 to 51 up, inside the 28 wide corner, so it keeps
        // its shape when the button stretches.
        brush.Fill(brush.Box({10, 9, 39, 46}, 2.5f), kWhite.WithAlpha(0.75f));
    });
}

Sprite RoundButtonSprite(Tone tone) {
    return Painted(Toned("RoundButton", tone), {72, 72}, {}, [color = ToneColor(tone)](Brush& brush) {
        const float inside = brush.Circle({36, 36}, 32);
        // Cutting the disc with a circle set 7 higher raises its lowest point from 4 to 10, which
        // leaves a crescent as the lip. The last layer uses a lower circle in the same way for a
        // highlight 3 high at the top.
        const float face = std::max(inside, brush.Circle({36, 43}, 33));
        brush.Fill(inside - 4, kInk);
        brush.Fill(inside, Deep(color));
        brush.Fill(face, Light(color, 0.55f));
        brush.Fill(std::max(face, brush.Circle({36, 32}, 33)), brush.Rising(color, 30, Light(color, 0.22f), 64));
    });
}

Sprite RibbonSprite(Tone tone) {
    constexpr Vec2 kSize(128, 72);
    return Painted(Toned("Ribbon", tone), kSize, {60, 36}, [color = ToneColor(tone), kSize](Brush& brush) {
        // Measures from the nearer end, so one set of shapes draws both tails.
        const Vec2 fromEnd(std::min(brush.Point().x, kSize.x - brush.Point().x), brush.Point().y);
        // The notch is 15 deep at the tail's middle height of 24 and narrows to nothing about 23
        // above and below. The factor 0.84 is 1 / sqrt(1 + 0.65²), which turns the slope into a
        // true distance.
        const float notch = (15 - fromEnd.x - std::abs(fromEnd.y - 24) * 0.65f) * 0.84f;
        const float tails = std::max({brush.Box({0, 24, 0, 0}, 4), notch, fromEnd.x - 50});
        brush.Fill(tails, kInk);
        brush.Fill(tails + kLine, Deep(color));
        // The fold is the darker triangle below the band, where the tail turns behind it. The band
        // is painted afterwards and hides the rest of it, as well as the tails' inner ends.
        const float fold = std::max(tails + kLine, (48 - fromEnd.x) * 0.5f - fromEnd.y + 2);
        brush.Fill(std::max(fold, 30 - fromEnd.x), Deep(Deep(color)));
        brush.Fill(brush.Box({28, 0, 28, 10}, 12), kInk);
        brush.Fill(brush.Box({31, 3, 31, 13}, 9), Deep(color));
        brush.Fill(brush.Box({31, 3, 31, 18}, 9), Light(color, 0.55f));
        brush.Fill(brush.Box({31, 6, 31, 18}, 9), brush.Rising(color, 38, Light(color, 0.22f), 66));
    });
}

Sprite BarTrackSprite() {
    return Painted("BarTrack", {32, 32}, {14, 14}, [](Brush& brush) {
        brush.Fill(brush.Box(0, 13), kInk);
        brush.Fill(brush.Box({3, 6, 3, 3}, 10), Color::Hex(0x4A5173));
    });
}

// Drawn in white and light greys, so that the tint of the image gives the bar its colour.
Sprite BarFillSprite() {
    return Painted("BarFill", {26, 26}, {11, 11}, [](Brush& brush) {
        brush.Fill(brush.Box(0, 10), kWhite.Shade(0.76f));
        brush.Fill(brush.Box({0, 0, 0, 5}, 10), kWhite.Shade(0.91f));
        brush.Fill(brush.Box({5, 3, 5, 17}, 3), kWhite);
    });
}

Sprite DiscSprite() {
    return Painted("Disc", {128, 128}, {}, [](Brush& brush) { brush.Fill(brush.Circle({64, 64}, 63), kWhite); });
}

Sprite RingSprite() {
    return Painted("Ring", {128, 128}, {}, [](Brush& brush) {
        brush.Fill(std::abs(brush.Circle({64, 64}, 57)) - 6, kWhite);
    });
}

Sprite GlowSprite() {
    // With the blur the edge fades over about 24 units around radius 19, from about 7 to 31, and
    // so ends just inside the 32 to the sprite's edge.
    return Painted("Glow", {64, 64}, {}, [](Brush& brush) { brush.Fill(brush.Circle({32, 32}, 19), kWhite, 24); });
}

Sprite SunburstSprite() {
    return Painted("Sunburst", {160, 160}, {}, [](Brush& brush) {
        constexpr float kRays = 12;
        const Vec2 offset = brush.Point() - 80.0f;
        // Full strength up to 20 from the centre, half at 49.5 and gone at 79, just before the
        // edge.
        const Color fading = kWhite.WithAlpha(InverseLerp(79, 20, Length(offset)));
        // The sine is negative 12 times in a full turn, which makes 12 rays with gaps as wide as
        // themselves. Multiplying by length / 12 turns the angle into a distance near each edge,
        // so rays are equally sharp at every radius.
        brush.Fill(std::sin(std::atan2(offset.y, offset.x) * kRays) * Length(offset) / kRays, fading);
    });
}

Sprite BubbleTailSprite() {
    return Painted("BubbleTail", {28, 18}, {}, [](Brush& brush) {
        const float wedge = (std::abs(brush.Point().x - 14) - brush.Point().y) * 0.707f;
        brush.Fill(std::max(wedge, brush.Point().y - 14), kInk);
        // Reaches 2 units higher than the ink, so no dark line closes the top of the tail. The
        // colour matches the lower edge in PaintBubble.
        brush.Fill(std::max(wedge + kLine, brush.Point().y - 16), Color::Hex(0xD5DEEA));
    });
}

}  // namespace tide
