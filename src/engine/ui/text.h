#pragma once

#include <memory>
#include <string>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/placement.h"

namespace tide {

struct TextBlock;

/// Which side of its element a text sets to suit its words.
enum class TextGrowth { None, Width, Height };

/// Shows UTF-8 words. They never spill over the element: they wrap, and then shrink until they fit.
class Text : public Graphic {
public:
    std::string text;
    Font font;
    /// Before any shrinking, in canvas units.
    float fontSize = 24;
    Vec2 alignment = Pin::kCenter;
    bool wraps = true;
    TextGrowth growth = TextGrowth::None;
    /// Added between lines, in percent of the height of a small letter.
    float lineSpacing = 0;
    /// Clear for no outline.
    Color outlineColor = kClear;

    explicit Text(std::string text = {}, float fontSize = 24) : text(std::move(text)), fontSize(fontSize) {}

    /// The room that the words take at full size when lines may be `width` long.
    Vec2 PreferredSize(float width) const;
    /// The font size after shrinking to the element as it is laid out now.
    float FittedFontSize() const;
    /// False when the words had to shrink too far to be read with ease.
    bool Fits() const;

    void Paint(CanvasPainter& painter, Vec2 size) const override;

private:
    const TextBlock& Typeset(std::shared_ptr<const TextBlock>& cache, Vec2 room) const;

    mutable std::shared_ptr<const TextBlock> preferred_;
    mutable std::shared_ptr<const TextBlock> fitted_;
};

}  // namespace tide
