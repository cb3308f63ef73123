#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/gl.h"
#include "engine/render/jointed_mesh.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace tide {

/// The forms in which a mesh is drawn.
enum class MeshForm { Full, Shadow, Outline };

/// Readies meshes and textures for the device when they are first drawn, and frees them once their owners let go.
class DeviceCache {
public:
    const JointedMesh& Get(const MeshPtr& mesh, MeshForm form);
    /// To the active texture unit. Colours are multiplied by their alpha on the way, so that edges filter cleanly.
    void Bind(const TexturePtr& texture);
    void Sweep();

private:
    struct MeshEntry {
        MeshPtr owner;
        std::array<std::optional<JointedMesh>, 3> forms;
    };
    struct TextureEntry {
        TexturePtr owner;
        GlTexture name;
    };

    std::unordered_map<const Mesh*, MeshEntry> meshes_;
    std::unordered_map<const Texture*, TextureEntry> textures_;
};

}  // namespace tide
