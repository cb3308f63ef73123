#pragma once

#include "engine/math/shapes.h"
#include "engine/render/texture.h"

namespace tide {

/// A rectangle of a texture.
struct AtlasRegion {
    TexturePtr texture;
    /// `min` belongs to the picture's bottom-left corner and `max` to its top-right one.
    Rect uv;

    /// The part between two fractions of the picture.
    AtlasRegion Part(Vec2 from, Vec2 to) const {
        return {texture, {uv.min + uv.Size() * from, uv.min + uv.Size() * to}};
    }
};

/// Packs small pictures in shelves onto large textures, so that many can be drawn in one batch.
class Atlas {
public:
    /// Of pages `pageSize` pixels each way. Only what is written on a page reaches the graphics device.
    explicit Atlas(int pageSize);

    /// The picture must be smaller than a page.
    AtlasRegion Add(const Bitmap& picture);

private:
    int pageSize_;
    TexturePtr page_;
    glm::ivec2 cursor_;
    int shelfHeight_ = 0;
};

}  // namespace tide
