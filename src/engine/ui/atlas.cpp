/*
 * Copies each picture with a one-pixel rim to the cursor, which moves right along a shelf, then
 * down to a new shelf, then to a fresh page. Filled pages are not kept here; the regions handed
 * out hold on to them.
 */
#include "engine/ui/atlas.h"

#include <algorithm>
#include <memory>

namespace tide {

Atlas::Atlas(int pageSize) : pageSize_(pageSize) {}

AtlasRegion Atlas::Add(const Bitmap& picture) {
    // A rim that repeats the picture's edge keeps filtering from reading its neighbours.
    Bitmap rimmed(picture.width + 2, picture.height + 2);
    for (int y = 0; y < rimmed.height; ++y) {
        for (int x = 0; x < rimmed.width; ++x) {
            rimmed.At(x, y) =
                picture.At(std::clamp(x - 1, 0, picture.width - 1), std::clamp(y - 1, 0, picture.height - 1));
        }
    }

    if (cursor_.x + rimmed.width > pageSize_) {
        cursor_ = {0, cursor_.y + shelfHeight_};
        shelfHeight_ = 0;
    }
    if (!page_ || cursor_.y + rimmed.height > pageSize_) {
        page_ = std::make_shared<Texture>(pageSize_, pageSize_);
        cursor_ = {0, 0};
        shelfHeight_ = 0;
    }
    page_->Write(cursor_.x, cursor_.y, rimmed);
    const Vec2 topLeft(cursor_ + 1);
    cursor_.x += rimmed.width;
    shelfHeight_ = std::max(shelfHeight_, rimmed.height);

    const float texel = 1.0f / static_cast<float>(pageSize_);
    // Pixel rows count downward, so `min`, the bottom-left corner, gets the larger v. `Part` still
    // works, as the size it scales is then negative in y.
    return {page_, {(topLeft + Vec2(0, picture.height)) * texel, (topLeft + Vec2(picture.width, 0)) * texel}};
}

}  // namespace tide
