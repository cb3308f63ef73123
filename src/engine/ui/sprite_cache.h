#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/ui/atlas.h"
#include "engine/ui/sprite.h"

namespace tide {

/// The pixels of sprites, made when first drawn and at about the size they are drawn, which keeps them crisp.
class SpriteCache {
public:
    /// `side` is the length of an icon in canvas units; generated sprites have their own size.
    AtlasRegion Find(const Sprite& sprite, float side);

private:
    /// Room for the pictures of every window, so that those drawn together lie on one page and are drawn at once.
    Atlas atlas_{2048};
    std::map<std::pair<std::string, int>, AtlasRegion> regions_;
};

/// An icon at `side` pixels each way, or the stand-in for one that is missing.
Bitmap RasterizeIcon(const std::string& name, int side);

}  // namespace tide
