/*
 * Draws the sea as one flat, four-cornered strip, without vertex data, and leaves waves and foam
 * to the fragment shader. The constructor paints a repeating ripple texture once, with swells in
 * red and a net of lines in green. Each `Draw` then passes on the water's colours under the
 * current light and binds that texture beside the chart of the shores.
 */
#include <algorithm>

#include <stb_perlin.h>

#include "engine/math/random.h"
#include "engine/render/device.h"
#include "engine/render/water.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

constexpr int kRippleTexels = 256;

/// Noise in -1..1 that repeats over the unit square; `cells` is a power of two.
float TilingNoise(Vec2 at, int cells, float layer) {
    return stb_perlin_noise3(at.x * cells, at.y * cells, layer, cells, cells, 0);
}

/// How near a point is to the border between two cells of a tiling mosaic: 1 on it, 0 well inside.
float NearCellBorder(Vec2 at) {
    constexpr int kCells = 8;
    const Vec2 point = at * static_cast<float>(kCells);
    float nearest = 9, second = 9;
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const glm::ivec2 cell = glm::ivec2(glm::floor(point)) + glm::ivec2(neighbour % 3 - 1, neighbour / 3 - 1);
        // Wrapping the cell's coordinates before seeding gives cell -1 the same point as cell 7,
        // and cell 8 that of cell 0, so the mosaic meets itself at the edges.
        RandomSource dice((cell.x & (kCells - 1)) + kCells * (cell.y & (kCells - 1)));
        const Vec2 seed = Vec2(cell) + Vec2{dice.Range(0.1f, 0.9f), dice.Range(0.1f, 0.9f)};
        const float distance = Length(seed - point);
        // This must come before `nearest` changes: with 0.5 and 0.9 so far, a distance of 0.3
        // moves 0.5 into second place and then becomes the nearest.
        second = std::min(second, std::max(nearest, distance));
        nearest = std::min(nearest, distance);
    }
    // On a border both distances are equal, giving 1; it reaches 0 once they differ by 1 / 3.2,
    // about 0.31.
    return Clamp01(1 - (second - nearest) * 3.2f);
}

Bitmap PaintRipples() {
    Bitmap image(kRippleTexels, kRippleTexels);
    for (int y = 0; y < kRippleTexels; ++y) {
        for (int x = 0; x < kRippleTexels; ++x) {
            const Vec2 at = Vec2(x, y) / static_cast<float>(kRippleTexels);
            const float swell = 0.5f + 0.42f * TilingNoise(at, 4, 0.5f) + 0.25f * TilingNoise(at, 16, 3.5f);
            const Vec2 bend(TilingNoise(at, 16, 7.5f), TilingNoise(at, 16, 11.5f));
            // The bend makes the straight borders waver. It repeats over the square as well, so
            // the seams stay hidden.
            image.At(x, y) = Pack({swell, NearCellBorder(at + bend * 0.018f), 0});
        }
    }
    return image;
}

}  // namespace

SeaPass::SeaPass(DeviceCache& cache) : cache_(cache), program_(shaders::kSeaVertex, shaders::kSeaFragment) {
    glBindTexture(GL_TEXTURE_2D, ripples_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kRippleTexels, kRippleTexels, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 PaintRipples().pixels.data());
    // The default filter expects mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void SeaPass::Draw(const DrawList& list) {
    const Water* water = list.sea.water;
    if (!water) return;
    // Blue water under a blue night would outshine the land.
    const Color daylight = list.lighting.OnOpenGround();
    const Color dimmed{daylight.r, daylight.g, std::min(daylight.b, daylight.g * 1.3f)};
    // At a glow of 1 the light is white, and the water keeps its full colours at any hour.
    const Color light = Lerp(dimmed, kWhite, water->glow);
    const Vec4 area = list.sea.chartArea;

    program_.Use();
    program_.Set("extent", Vec4(water->object().Position().y, 3 * list.GetCamera().farClip, 0, 0));
    // Sends one over the chart's size, so that the shader can multiply to get from the world to
    // the texture.
    program_.Set("chartArea", Vec4(area.x, area.y, 1 / area.z, 1 / area.w));
    program_.Set("deepColor", ToVec4(water->deepColor * light));
    program_.Set("shallowColor", ToVec4(water->shallowColor * light));
    program_.Set("foamColor", ToVec4(water->foamColor * light));
    program_.Set("ripples", 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, ripples_);
    // Unit 0 must be active again before the chart is bound, or the chart could take the ripples'
    // place. The `chart` sampler is not set here and so reads unit 0, its default.
    glActiveTexture(GL_TEXTURE0);
    cache_.Bind(list.sea.chart);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace tide
