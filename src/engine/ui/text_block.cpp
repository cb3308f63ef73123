/*
 * Lays words out at falling font sizes until they fit their room, then paints them from distance
 * fields. The constructor does the whole layout, and Paint only reads the result. Line widths are
 * in ems and are multiplied by the font size where needed. Measuring and painting both advance by
 * Step, so the painted line is as long as the measured one.
 */
#include "engine/ui/text_block.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/core/statics.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/typeface.h"

namespace tide {
namespace {

// In ems.
constexpr float kLineHeight = 1.1f;
constexpr float kLineGap = 0.08f;
constexpr float kTracking = 0.015f;
constexpr float kOutlineWidth = 0.115f;
constexpr float kOutlineDrop = 0.04f;  ///< Sinks the outline, so that it is a shadow as well.

constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestFontSize = 2;
/// In canvas units. Lets a text fit an element that was sized to it, whatever the rounding.
constexpr float kSlack = 0.05f;

float Step(char32_t character) {
    // A character without an advance gets no tracking either, so one that the typeface lacks takes
    // no room.
    const float advance = Static<Typeface>().Advance(character);
    return advance > 0 ? advance + kTracking : 0;
}

/// Breaks at spaces only: a word that is too long is better shrunk than cut.
std::vector<TextBlock::Line> BreakLines(std::string_view text, float width) {
    std::vector<TextBlock::Line> lines(1);
    TextBlock::Line word;
    bool startsLine = true;
    // The first word of a line goes in without a width check, which leaves an overlong word to the
    // shrinking in the constructor. Repeated spaces place empty words, and so keep their width.
    const auto placeWord = [&] {
        if (!startsLine && lines.back().width + Step(' ') + word.width > width) {
            lines.emplace_back();
        } else if (!startsLine) {
            lines.back().characters += ' ';
            lines.back().width += Step(' ');
        }
        lines.back().characters += word.characters;
        lines.back().width += word.width;
        word = {};
    };

    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        if (character == ' ' || character == '\n') {
            placeWord();
            startsLine = character == '\n';
            if (startsLine) lines.emplace_back();
        } else {
            word.characters += character;
            word.width += Step(character);
        }
    }
    // The last word has no space after it to place it. For an empty text this still leaves one
    // empty line, which the constructor relies on.
    placeWord();
    return lines;
}

}  // namespace

TextBlock::TextBlock(Request wanted) : request(std::move(wanted)), fontSize(request.fontSize) {
    const Vec2 room = request.room + kSlack;
    for (;; fontSize *= kShrinkStep) {
        // The words are broken anew at each size, because a smaller font gives longer lines: a
        // room of 240 units holds 10 ems at size 24 and about 12 at size 20.
        lines = BreakLines(request.text, request.wraps ? room.x / fontSize : 1e6f);
        const float widest = std::ranges::max(lines, {}, &Line::width).width;
        extent = Vec2(widest, kLineHeight + Pitch() * static_cast<float>(lines.size() - 1)) * fontSize;
        // The lower limit ends the loop even when the words still do not fit.
        if ((extent.x <= room.x && extent.y <= room.y) || fontSize <= kSmallestFontSize) break;
    }
}

float TextBlock::Pitch() const {
    return kLineHeight + kLineGap + Typeface::kSmallHeight * request.lineSpacing / 100;
}

void TextBlock::Paint(CanvasPainter& painter, Vec2 size, Vec2 alignment, Color color, Color outlineColor) const {
    const Vec2 corner = (size - extent) * alignment;
    // All outlines go down first, so that none covers the letter before it.
    if (outlineColor.a > 0) {
        // Squaring the alpha fades the outline faster than the letters, so that it shows less
        // through them: at half alpha a quarter of it is left.
        const Color outline = outlineColor.WithAlpha(outlineColor.a * Square(color.a));
        PaintLayer(painter, corner - Vec2(0, kOutlineDrop * fontSize), alignment.x, outline, kOutlineWidth);
    }
    PaintLayer(painter, corner, alignment.x, color, 0);
}

void TextBlock::PaintLayer(CanvasPainter& painter, Vec2 corner, float alignment, Color color, float swell) const {
    Typeface& typeface = Static<Typeface>();
    // The field is 0.5 on the outline and falls to 0 at `kSpread` outside it. A swell of 0.115 ems
    // thus moves the threshold to 0.2125.
    const float edge = 0.5f - swell / (2 * Typeface::kSpread);
    // The field's outer margin is blank: leaving it out spares pixels.
    const float blank = std::max(Typeface::kSpread - swell - 1.5f / fontSize, 0.0f);

    // Puts the first baseline 0.905 ems below the top, which leaves 0.195 ems both above and below
    // a capital.
    Vec2 pen(0, corner.y + extent.y - (kLineHeight + Typeface::kCapHeight) / 2 * fontSize);
    for (const Line& line : lines) {
        pen.x = corner.x + (extent.x - line.width * fontSize) * alignment;
        for (const char32_t character : line.characters) {
            if (const Typeface::Glyph& glyph = typeface.Shape(character); !glyph.box.IsEmpty()) {
                // The same margin comes off the rectangle and the texture part, so the letter
                // keeps its scale.
                const Vec2 trim = blank / glyph.box.Size();
                const Rect rect{pen + (glyph.box.min + blank) * fontSize, pen + (glyph.box.max - blank) * fontSize};
                painter.Field(rect, glyph.field.Part(trim, 1.0f - trim), color, edge);
            }
            pen.x += Step(character) * fontSize;
        }
        pen.y -= Pitch() * fontSize;
    }
}

}  // namespace tide
