#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace tide {

/// For trying a mesh on a figure: as it starts, puts a copy of the named mesh on the figure's bones.
class SkinnedMeshModifier : public Component {
public:
    Ref<SkinnedMeshRenderer> targetRenderer;  ///< The one on its own object when empty.
    std::vector<MeshPtr> meshList;
    std::string meshNameToAssign;
    std::vector<Material> newMaterials;  ///< A renderer has one material, so the first counts.
    bool updateLocalBounds = false;

private:
    void OnStart() override;
    const Mesh* FindMesh() const;
};

/// As it starts, makes one renderer show another's mesh on that one's bones.
class SkinnedMeshSwapper : public Component {
public:
    Ref<SkinnedMeshRenderer> sourceRenderer;
    Ref<SkinnedMeshRenderer> targetRenderer;

private:
    void OnStart() override;
};

}  // namespace tide
