#pragma once

#include <string>

#include "content/art/palette.h"
#include "engine/ui/placement.h"
#include "engine/ui/text.h"

namespace tide {

/// The look of a text. Start from one of the constants below: `kBodyText.Left().Size(18)`.
struct TextStyle {
    float size = 22;
    Color color = kWhite;
    Color outline = palette::kInk;
    Vec2 alignment = Pin::kCenter;
    bool wraps = true;
    TextGrowth growth = TextGrowth::None;

    constexpr TextStyle Size(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle Tint(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Aligned(Vec2 pin) const { return With(&TextStyle::alignment, pin); }
    constexpr TextStyle Left() const { return Aligned(Pin::kLeft); }
    constexpr TextStyle Right() const { return Aligned(Pin::kRight); }
    constexpr TextStyle OneLine() const { return With(&TextStyle::wraps, false); }
    /// The element takes the width or height of its words, as in a row or column that fits its content.
    constexpr TextStyle Growing(TextGrowth value) const { return With(&TextStyle::growth, value); }

private:
    template <class T>
    constexpr TextStyle With(T TextStyle::*field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
};

// White with an ink outline: readable on anything. Use these wherever the rules colour a text.
inline constexpr TextStyle kBannerText{.size = 48};
inline constexpr TextStyle kTitleText{.size = 32};
inline constexpr TextStyle kLabelText{.size = 23};
inline constexpr TextStyle kSmallText{.size = 18};
// Dark and plain, for cream panels, cards and bubbles.
inline constexpr TextStyle kHeadingText{.size = 25, .color = Color::Hex(0x5A3A22), .outline = kClear};
inline constexpr TextStyle kBodyText{.size = 20, .color = Color::Hex(0x6B4A2E), .outline = kClear};
inline constexpr TextStyle kNoteText{.size = 18, .color = Color::Hex(0x7F5E3A), .outline = kClear};

/// The words of a localization key, which also names the object. They follow the language.
Text& AddLabel(Object& parent, const std::string& key, const Placement& placement, const TextStyle& style = kLabelText);
/// A text whose words its owner writes: a number, a name, a time.
Text& AddText(Object& parent, std::string name, const Placement& placement, const TextStyle& style = kLabelText,
              std::string text = {});

}  // namespace tide
