#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace tide {

/// The forms in which a mesh is drawn.
enum class MeshForm { Full, Shadow, Outline };

/// A mesh on the graphics device, with its triangles in the order of their bones.
class DeviceMesh {
public:
    struct Range {
        int first = 0, count = 0;
    };

    explicit DeviceMesh(const Mesh& mesh);

    void Bind() const { glBindVertexArray(layout_); }
    /// The indices of one bone, or all of them for a negative one.
    Range Part(int bone) const;

private:
    GlVertexArray layout_;
    GlBuffer vertices_, indices_;
    std::vector<int> boneStarts_;  ///< Ends with the number of indices.
};

/// Sends meshes and textures to the device when they are first drawn, and frees them once their owners let go.
class DeviceCache {
public:
    const DeviceMesh& Get(const MeshPtr& mesh, MeshForm form);
    /// To the active texture unit. Colours are multiplied by their alpha on the way, so that edges filter cleanly.
    void Bind(const TexturePtr& texture);
    void Sweep();

private:
    struct MeshEntry {
        MeshPtr owner;
        std::array<std::optional<DeviceMesh>, 3> forms;
    };
    struct TextureEntry {
        TexturePtr owner;
        GlTexture name;
    };

    std::unordered_map<const Mesh*, MeshEntry> meshes_;
    std::unordered_map<const Texture*, TextureEntry> textures_;
};

}  // namespace tide
