#include "engine/render/device_cache.h"

#include <algorithm>
#include <vector>

#include "engine/render/silhouette.h"

namespace tide {
namespace {

constexpr float kShadowTolerance = 0.14f;

/// In bands, since a copy of a whole atlas page costs more to allocate than to fill.
void UploadRows(const Bitmap& image, int from, int to) {
    constexpr int kBandRows = 16;
    std::vector<Color32> band;
    for (int top = from; top < to; top += kBandRows) {
        const int rows = std::min(kBandRows, to - top);
        band.assign(image.pixels.begin() + top * image.width, image.pixels.begin() + (top + rows) * image.width);
        for (Color32& pixel : band) {
            if (pixel.a == 255) continue;
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, image.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
}

}  // namespace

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
    if (!entry.owner) {
        entry.owner = texture;
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, std::max(image.width, 1), std::max(image.height, 1));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        texture->staleFrom_ = 0;
        texture->staleTo_ = image.height;
    }
    if (texture->staleFrom_ < texture->staleTo_) UploadRows(image, texture->staleFrom_, texture->staleTo_);
    texture->staleFrom_ = texture->staleTo_ = 0;
}

void DeviceCache::Sweep() {
    const auto isOrphan = [](const auto& entry) { return entry.second.owner.use_count() == 1; };
    std::erase_if(meshes_, isOrphan);
    std::erase_if(textures_, isOrphan);
}

}  // namespace tide
