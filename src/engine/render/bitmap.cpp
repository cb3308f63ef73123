/*
 * Converts colours between floats and bytes, and writes bitmaps as PNG files.
 */
#include "engine/render/bitmap.h"

#include <stb_image_write.h>

#include "engine/math/math.h"

namespace tide {

Color32 Pack(Color color) {
    // Rounds to the nearest byte: 0.5 gives 127.5 and so 128, where a bare cast would give 127.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lrint(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Unpack(Color32 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

Bitmap::Bitmap(int width, int height, Color32 fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Status SavePng(const Bitmap& image, const std::filesystem::path& file) {
    // An empty image fails before the writer is called. The last 0 means tightly packed rows.
    if (image.pixels.empty() || !stbi_write_png(file.c_str(), image.width, image.height, 4, image.pixels.data(), 0)) {
        return Failure{"Could not write " + file.string()};
    }
    return {};
}

}  // namespace tide
