/*
 * Caches the typesetting of a text component and answers questions of size from it. Measuring and
 * drawing have separate caches, so their different rooms do not push each other out.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/element.h"
#include "engine/ui/text_block.h"

namespace tide {
namespace {

constexpr float kSmallestReadableSize = 12;
constexpr float kLeastShrink = 0.5f;

}  // namespace

const TextBlock& Text::Typeset(std::shared_ptr<const TextBlock>& cache, Vec2 room) const {
    TextBlock::Request request{text, fontSize, room, wraps, lineSpacing};
    // Comparing the whole request catches changes to the public fields, which have no setters to
    // clear a cache.
    if (!cache || cache->request != request) cache = std::make_shared<TextBlock>(std::move(request));
    return *cache;
}

Vec2 Text::PreferredSize(float width) const {
    return Typeset(preferred_, {width, 1e6f}).extent;
}

float Text::FittedFontSize() const {
    return Typeset(fitted_, Element::Of(object()).LaidOutSize()).fontSize;
}

bool Text::Fits() const {
    // The limit is 20 for a wanted size of 40, 12 for 16, and 10 for 10, where any shrinking
    // fails.
    return text.empty() || FittedFontSize() >= std::clamp(kSmallestReadableSize, fontSize * kLeastShrink, fontSize);
}

void Text::Paint(CanvasPainter& painter, Vec2 size) const {
    if (!text.empty())
        Typeset(fitted_, size).Paint(painter, size, alignment, color, font.outlined ? outlineColor : kClear);
}

}  // namespace tide
