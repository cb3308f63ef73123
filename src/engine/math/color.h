/*
 * A plain colour value whose arithmetic works channel by channel and can run at compile time.
 * Nothing here clamps, so sums, differences and shades can leave 0..1. Adding, subtracting and
 * scaling by a number are what Lerp needs to blend colours.
 */
#pragma once

#include <cstdint>

namespace tide {

/// A colour with channels in 0..1 and straight alpha. White unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives 255, 128 and 0, so about (1, 0.5, 0); bits above the lowest 24 are
        // ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above; the alpha stays.
    constexpr Color Shade(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Unlike Shade, this scales alpha too, so a blend also fades opacity.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace tide
