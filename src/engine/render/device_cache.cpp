#include "engine/render/device_cache.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/shaders.h"
#include "engine/render/silhouette.h"

namespace tide {
namespace {

constexpr float kShadowTolerance = 0.14f;

void UploadRows(const Bitmap& image, int from, int to) {
    std::vector<Color32> rows(image.pixels.begin() + from * image.width, image.pixels.begin() + to * image.width);
    for (Color32& pixel : rows) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, image.width, to - from, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
}

}  // namespace

DeviceMesh::DeviceMesh(const Mesh& mesh) {
    std::vector<std::vector<std::uint32_t>> byBone;
    for (const std::uint32_t index : mesh.indices) {
        const std::size_t bone = mesh.vertices[index].bone;
        if (bone >= byBone.size()) byBone.resize(bone + 1);
        byBone[bone].push_back(index);
    }
    std::vector<std::uint32_t> indices;
    boneStarts_.push_back(0);
    for (const auto& part : byBone) {
        indices.insert(indices.end(), part.begin(), part.end());
        boneStarts_.push_back(static_cast<int>(indices.size()));
    }

    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(), GL_STATIC_DRAW);
    PointAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    PointAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    PointAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    PointAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, bone));
    for (int input = 0; input < kInstanceInputs; ++input) glVertexAttribDivisor(kFirstInstanceInput + input, 1);
}

DeviceMesh::Range DeviceMesh::Part(int bone) const {
    if (bone < 0) return {0, boneStarts_.back()};
    if (bone + 1 >= std::ssize(boneStarts_)) return {};
    return {boneStarts_[bone], boneStarts_[bone + 1] - boneStarts_[bone]};
}

const DeviceMesh& DeviceCache::Get(const MeshPtr& mesh, MeshForm form) {
    MeshEntry& entry = meshes_[mesh.get()];
    std::optional<DeviceMesh>& slot = entry.forms[static_cast<int>(form)];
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
