#pragma once

#include <string>
#include <string_view>

namespace tide {

/// A named style of the game's typeface, which covers Latin and Cyrillic.
struct Font {
    std::string name = "Default";
    /// Whether texts in this font draw their outline.
    bool outlined = true;

    bool operator==(const Font&) const = default;
};

/// The characters of a UTF-8 text that the typeface lacks, and that are therefore left out when it is shown.
std::string MissingGlyphs(std::string_view text);

}  // namespace tide
