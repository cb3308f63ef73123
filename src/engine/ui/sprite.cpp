/*
 * Turns sprites into pixels and hands back where those lie in a texture. SpriteCache::Find passes
 * a sprite's own texture straight through. Otherwise it rounds the wanted size to whole pixels,
 * looks up name and size in its map, and on a miss rasterizes an SVG file or a painting function.
 * Small pictures go to the shared atlas, larger ones get a texture of their own. Bitmap row 0 is
 * the top one, while paintings count y upwards.
 */
#include "engine/ui/sprite.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite_cache.h"

namespace tide {
namespace {

constexpr int kLargestSide = 512;
/// Larger pictures would leave most of their row of a page empty, and there are few of them.
constexpr int kLargestInAtlas = 255;

constexpr std::string_view kStandIn = R"(<svg viewBox="0 0 64 64" width="64" height="64">
  <rect x="9" y="9" width="46" height="46" rx="12" fill="#C2C8CF" stroke="#2B2F45" stroke-width="4"/>
  <path d="M25 26a7 7 0 1 1 10 6q-3 2-3 5m0 8v.5" fill="none" stroke="#2B2F45" stroke-width="5" stroke-linecap="round"/>
</svg>)";

Result<std::string> ReadIcon(const std::string& name) {
    return ReadFile(Platform::AssetFolder() / "icons" / ((IsSafeFileName(name) ? name : "") + ".svg"));
}

std::optional<Bitmap> RasterizeSvg(std::string_view svg, int side) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) return std::nullopt;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSizedSVG_RW(source, side, side),
                                                                           SDL_FreeSurface);
    // The loader does not close the stream, so it is closed here, before the check, to cover a
    // failed load as well.
    SDL_RWclose(source);
    if (!surface) return std::nullopt;

    Bitmap bitmap(side, side);
    // The surface need not be exactly the square asked for, so just the overlap is copied, row by
    // row because `pitch` may include padding.
    for (int y = 0; y < std::min(side, surface->h); ++y) {
        const char* row = static_cast<const char*>(surface->pixels) + y * surface->pitch;
        std::memcpy(&bitmap.At(0, y), row, std::min(side, surface->w) * sizeof(Color32));
    }
    return bitmap;
}

Bitmap Rasterize(const SpritePainting& painting, int width) {
    const float pixel = painting.size.x / static_cast<float>(width);
    Bitmap bitmap(width, std::clamp(RoundToInt(painting.size.y / pixel), 1, kLargestSide));
    // Rounding the height can make pixels slightly off square, so the step is worked out again per
    // axis; the samples then span the painting exactly.
    const Vec2 step = painting.size / Vec2(bitmap.width, bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            bitmap.At(x, y) = Pack(painting.paint((Vec2(x, bitmap.height - 1 - y) + 0.5f) * step, pixel));
        }
    }
    return bitmap;
}

/// Rounds up in steps that widen with the size, so that one picture serves several near sizes.
int IconPixels(float side) {
    const int pixels = std::clamp(CeilToInt(side * Canvas::ScreenScale()), 16, kLargestSide);
    // 70 pixels round up to 80 in steps of 16, and 130 to 192 in steps of 64. The largest side is
    // a multiple of 64, so rounding never passes it.
    const int step = pixels <= 64 ? 8 : pixels <= 128 ? 16 : 64;
    return (pixels + step - 1) / step * step;
}

int PaintingPixels(const SpritePainting& painting) {
    // Quarter steps keep small changes of scale from making new pictures: a scale of 1.3 becomes
    // 1.5, so a painting 100 units wide takes 150 pixels.
    const float scale = std::ceil(Canvas::ScreenScale() * 4) / 4;
    return std::clamp(CeilToInt(painting.size.x * scale), 1, kLargestSide);
}

}  // namespace

Sprite::Sprite(std::string name, SpritePainting painting)
    : name_(std::move(name)), painting_(std::make_shared<SpritePainting>(std::move(painting))) {}

bool Sprite::Exists() const {
    return painting_ || texture_ || (!name_.empty() && ReadIcon(name_));
}

Bitmap RasterizeIcon(const std::string& name, int side) {
    const Result<std::string> svg = ReadIcon(name);
    if (std::optional<Bitmap> icon = svg ? RasterizeSvg(*svg, side) : std::nullopt) return *icon;
    Log::Warning("The icon '{}' is missing or unreadable.", name);
    return RasterizeSvg(kStandIn, side).value_or(Bitmap(side, side));
}

AtlasRegion SpriteCache::Find(const Sprite& sprite, float side) {
    if (sprite.OwnTexture()) return {sprite.OwnTexture(), {{0, 1}, {1, 0}}};
    const SpritePainting* painting = sprite.Painting();
    const int pixels = painting ? PaintingPixels(*painting) : IconPixels(side);
    // A new entry has no texture, which marks it as still to be made. The reference stays good
    // while the picture is made, since map entries do not move.
    AtlasRegion& region = regions_[{sprite.Name(), pixels}];
    if (region.texture) return region;
    Bitmap picture = painting ? Rasterize(*painting, pixels) : RasterizeIcon(sprite.Name(), pixels);
    if (std::max(picture.width, picture.height) <= kLargestInAtlas) return region = atlas_.Add(picture);
    return region = {std::make_shared<Texture>(std::move(picture)), {{0, 1}, {1, 0}}};
}

}  // namespace tide
