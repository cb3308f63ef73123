#include "engine/ui/atlas.h"

#include <algorithm>
#include <memory>

namespace tide {

AtlasRegion Atlas::Add(const Bitmap& picture) {
    // A rim that repeats the picture's edge keeps filtering from reading its neighbours.
    Bitmap rimmed(picture.width + 2, picture.height + 2);
    for (int y = 0; y < rimmed.height; ++y) {
        for (int x = 0; x < rimmed.width; ++x) {
            rimmed.At(x, y) =
                picture.At(std::clamp(x - 1, 0, picture.width - 1), std::clamp(y - 1, 0, picture.height - 1));
        }
    }

    if (cursor_.x + rimmed.width > kPageSize) {
        cursor_ = {0, cursor_.y + shelfHeight_};
        shelfHeight_ = 0;
    }
    if (!page_ || cursor_.y + rimmed.height > kPageSize) {
        page_ = std::make_shared<Texture>(Bitmap(kPageSize, kPageSize));
        cursor_ = {0, 0};
        shelfHeight_ = 0;
    }
    page_->Write(cursor_.x, cursor_.y, rimmed);
    const Vec2 topLeft(cursor_ + 1);
    cursor_.x += rimmed.width;
    shelfHeight_ = std::max(shelfHeight_, rimmed.height);

    constexpr float kTexel = 1.0f / kPageSize;
    return {page_, {(topLeft + Vec2(0, picture.height)) * kTexel, (topLeft + Vec2(picture.width, 0)) * kTexel}};
}

}  // namespace tide
