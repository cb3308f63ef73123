#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/ui/atlas.h"

namespace tide {

/// The letter shapes. Lengths are in ems. A glyph's distance field is made when it is first drawn, straight from its
/// outline, which takes a fraction of a millisecond.
class Typeface {
public:
    /// How far a distance field reaches to either side of the outline.
    static constexpr float kSpread = 0.2f;
    static constexpr float kCapHeight = 0.71f;
    static constexpr float kSmallHeight = 0.53f;

    struct Glyph {
        /// Around the field, from the pen on the baseline; empty for a blank.
        Rect box;
        AtlasRegion field;
    };

    Typeface();
    ~Typeface();

    bool Has(char32_t character) const;
    /// 0 for a character that it lacks.
    float Advance(char32_t character);
    const Glyph& Shape(char32_t character);

private:
    struct Face;

    std::unique_ptr<Face> face_;
    /// A glyph's field is some 40 pixels across, so a page holds over a hundred of them.
    Atlas atlas_{576};
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

/// Removes the first character from a UTF-8 text that is not empty. A stray byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

}  // namespace tide
