/*
 * Keeps the run's shared meshes by name, so a later request gets the first mesh even if it brings
 * another `build`.
 */
#include "engine/render/mesh.h"

#include <unordered_map>

#include "engine/core/statics.h"
#include "engine/render/mesh_builder.h"

namespace tide {
namespace {

struct SharedMeshes {
    std::unordered_map<std::string, MeshPtr> byName;
};

}  // namespace

MeshPtr SharedMesh(const std::string& name, const std::function<void(MeshBuilder&)>& build) {
    // Map entries stay put when others are added, so this reference holds even if `build` asks for
    // further shared meshes.
    MeshPtr& mesh = Static<SharedMeshes>().byName[name];
    if (!mesh) {
        MeshBuilder builder;
        build(builder);
        mesh = builder.Build(name);
    }
    return mesh;
}

}  // namespace tide
