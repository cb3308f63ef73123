#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/result.h"
#include "engine/math/color.h"

namespace tide {

/// A colour as it is stored in images and vertices: a byte a channel, with straight alpha.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Color32&) const = default;
};

/// Channels outside 0..1 are held to it.
Color32 Pack(Color color);
Color Unpack(Color32 color);

/// Pixels in memory, top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Color32> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

    Color32& At(int x, int y) { return pixels[y * width + x]; }
    Color32 At(int x, int y) const { return pixels[y * width + x]; }
};

Status SavePng(const Bitmap& image, const std::filesystem::path& file);

}  // namespace tide
