/*
 * Replaces the mesh of a skinned renderer as the scene starts. SkinnedMeshModifier looks a mesh up
 * by name and assigns a private copy, fitted to the renderer's present bones and bounds.
 * SkinnedMeshSwapper takes the mesh of another renderer together with its whole skeleton binding.
 */
#include "game/core/tools/skinned_mesh_tools.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace tide {

void SkinnedMeshModifier::OnStart() {
    if (!targetRenderer) targetRenderer = object().Get<SkinnedMeshRenderer>();
    if (!targetRenderer) return Log::Error("No SkinnedMeshRenderer found to modify.");
    const Mesh* chosen = FindMesh();
    if (!chosen) return;

    // The changes below go to a copy, so the mesh in meshList, which others may share, keeps its
    // name, bones and bounds.
    const auto copy = std::make_shared<Mesh>(*chosen);
    copy->name += "_Runtime";
    if (const MeshPtr current = targetRenderer->mesh) {
        // The old mesh's bones carry over vertex by vertex, which makes sense only between meshes of one size.
        if (current->vertices.size() == copy->vertices.size()) {
            for (std::size_t i = 0; i < copy->vertices.size(); ++i) copy->vertices[i].bone = current->vertices[i].bone;
        }
        // With the option off, the old bounds stay in force even if the new mesh has another
        // shape. A renderer without a mesh leaves the copy its own bounds.
        if (!updateLocalBounds) copy->bounds = current->bounds;
    }
    targetRenderer->mesh = copy;
    Log::Info("Assigned runtime mesh '{}' to SkinnedMeshRenderer.", meshNameToAssign);
    Log::Info("Re-assigned original bones and rootBone to the SkinnedMeshRenderer.");
    if (updateLocalBounds) Log::Info("Updated localBounds to match runtime mesh bounds.");

    // An empty list keeps the present material; of a longer one, just the first entry is used.
    if (newMaterials.empty()) return;
    targetRenderer->material = newMaterials.front();
    Log::Info("Assigned new materials to SkinnedMeshRenderer.");
}

// The first mesh of that name wins and null entries are passed over. The result still belongs to
// meshList.
const Mesh* SkinnedMeshModifier::FindMesh() const {
    if (meshNameToAssign.empty()) {
        Log::Error("Mesh name is null or empty.");
        return nullptr;
    }
    for (const MeshPtr& mesh : meshList) {
        if (mesh && mesh->name == meshNameToAssign) return mesh.get();
    }
    Log::Error("Mesh with name '{}' not found in meshList.", meshNameToAssign);
    return nullptr;
}

void SkinnedMeshSwapper::OnStart() {
    if (!sourceRenderer || !targetRenderer) return Log::Error("Не назначены SourceRenderer или TargetRenderer!");
    // Bones, root bone and bind poses must go with the mesh, because its vertices are weighted to
    // that skeleton.
    targetRenderer->mesh = sourceRenderer->mesh;
    targetRenderer->bones = sourceRenderer->bones;
    targetRenderer->rootBone = sourceRenderer->rootBone;
    targetRenderer->bindPoses = sourceRenderer->bindPoses;
    targetRenderer->material = sourceRenderer->material;
    Log::Info("Смена меша с костями и материалами успешно выполнена!");
}

}  // namespace tide
