/*
 * Keeps device copies of meshes and textures, made on first use and keyed by address. Each entry
 * also holds a shared pointer to its source, so an address cannot be reused while its entry lives.
 * Bind then sends only the stale part of a texture, and Sweep drops entries that nobody else
 * holds.
 */
#include "engine/render/device_cache.h"

#include <algorithm>
#include <vector>

#include "engine/render/silhouette.h"

namespace tide {
namespace {

constexpr float kShadowTolerance = 0.14f;

/// That part of the image, in bands, since a copy of a whole atlas page costs more to allocate than to fill.
void Upload(const Bitmap& image, glm::ivec2 min, glm::ivec2 max) {
    constexpr int kBandRows = 16;
    const int width = max.x - min.x;
    std::vector<Color32> band;
    for (int top = min.y; top < max.y; top += kBandRows) {
        const int rows = std::min(kBandRows, max.y - top);
        band.clear();
        for (int row = top; row < top + rows; ++row) {
            const auto start = image.pixels.begin() + row * image.width + min.x;
            band.insert(band.end(), start, start + width);
        }
        for (Color32& pixel : band) {
            if (pixel.a == 255) continue;
            // Adding 127 rounds to nearest: 200 at alpha 128 becomes 25727 / 255, or 100. Opaque
            // pixels would not change, so they are skipped above.
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, min.x, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
}

}  // namespace

// The reference stays good as other meshes are added, since map nodes do not move, but not past
// the Sweep that drops this mesh.
const JointedMesh& DeviceCache::Get(const MeshPtr& mesh, MeshForm form) {
    MeshEntry& entry = meshes_[mesh.get()];
    std::optional<JointedMesh>& slot = entry.forms[static_cast<int>(form)];
    if (slot) return *slot;
    entry.owner = mesh;
    if (form == MeshForm::Full) return slot.emplace(*mesh);
    return slot.emplace(Silhouette(*mesh, form == MeshForm::Shadow ? kShadowTolerance : 0));
}

void DeviceCache::Bind(const TexturePtr& texture) {
    const Bitmap& image = texture->Pixels();
    TextureEntry& entry = textures_[texture.get()];
    glBindTexture(GL_TEXTURE_2D, entry.name);
    // An unset owner marks a new entry. Its storage is allocated once and cannot be resized, and
    // needs sides of at least 1.
    if (!entry.owner) {
        entry.owner = texture;
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, std::max(image.width, 1), std::max(image.height, 1));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // New storage holds none of the pixels, so all that was ever written must be sent, not
        // just the latest change.
        texture->stale_ = texture->written_;
    }
    if (!texture->stale_.IsEmpty()) Upload(image, texture->stale_.min, texture->stale_.max);
    texture->stale_ = {};
}

void DeviceCache::Sweep() {
    // A count of one means that the cache's own pointer is the last.
    const auto isOrphan = [](const auto& entry) { return entry.second.owner.use_count() == 1; };
    std::erase_if(meshes_, isOrphan);
    std::erase_if(textures_, isOrphan);
}

}  // namespace tide
