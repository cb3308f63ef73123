/*
 * Holds pixels in memory and tracks, as two rectangles, what a device needs of them and what it
 * has yet to see. A pending paint function runs on the first use of the pixels.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

namespace tide {

void Texture::Area::Take(const Area& other) {
    // An empty area may sit at the origin, and a plain union would stretch from there.
    if (IsEmpty()) {
        *this = other;
        return;
    }
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Texture::Texture(Bitmap image)
    : image_(std::move(image)), written_{{}, {image_.width, image_.height}}, stale_(written_) {}

Texture::Texture(std::function<Bitmap()> paint) : paint_(std::move(paint)) {}

Texture::Texture(int width, int height) : image_(width, height) {}

const Bitmap& Texture::Pixels() const {
    if (paint_) {
        image_ = std::exchange(paint_, nullptr)();
        written_ = stale_ = {{}, {image_.width, image_.height}};
    }
    return image_;
}

void Texture::Write(int x, int y, const Bitmap& patch) {
    // Pixels comes first because it may paint the image whose height is read next. A patch 5 wide
    // at x = -2 fills columns 0 to 2 from its own columns 2 to 4.
    const int left = std::max(x, 0), right = std::min(x + patch.width, Pixels().width);
    const int top = std::max(y, 0), bottom = std::min(y + patch.height, image_.height);
    if (left >= right || top >= bottom) return;

    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) image_.At(column, row) = patch.At(column - x, row - y);
    }
    const Area area{{left, top}, {right, bottom}};
    written_.Take(area);
    stale_.Take(area);
}

}  // namespace tide
