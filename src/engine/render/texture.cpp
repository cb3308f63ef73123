#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

namespace tide {

Texture::Texture(Bitmap image) : image_(std::move(image)) {}

Texture::Texture(std::function<Bitmap()> paint) : paint_(std::move(paint)) {}

const Bitmap& Texture::Pixels() const {
    if (paint_) image_ = std::exchange(paint_, nullptr)();
    return image_;
}

void Texture::Write(int x, int y, const Bitmap& patch) {
    const int left = std::max(x, 0), right = std::min(x + patch.width, Pixels().width);
    const int top = std::max(y, 0), bottom = std::min(y + patch.height, image_.height);
    if (left >= right || top >= bottom) return;

    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) image_.At(column, row) = patch.At(column - x, row - y);
    }
    staleFrom_ = staleFrom_ < staleTo_ ? std::min(staleFrom_, top) : top;
    staleTo_ = std::max(staleTo_, bottom);
}

}  // namespace tide
