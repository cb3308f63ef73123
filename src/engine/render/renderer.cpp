/*
 * Decides which meshes enter the frame's draw lists and with which matrices. `Submit` tests a
 * renderer's reach against the view and the shadows, then has `Pose` append one item for a rigid
 * mesh or one per usable bone for a jointed one. `Outline` borrows the same `Pose` and then
 * repaints what it appended.
 */
#include "engine/render/renderer.h"

#include <utility>

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace tide {

Bounds Renderer::WorldBounds() const {
    return Transformed(mesh ? mesh->bounds : Bounds{}, object().WorldMatrix());
}

void Renderer::Submit(DrawList& list) {
    if (!mesh || material.tint.a <= 0) return;
    const Bounds reach = Reach();
    if (list.Sees(reach) && !list.Hides(reach)) Pose(material.IsTransparent() ? list.transparent : list.opaque);
    // Tested apart from the view, since something out of sight can still cast a shadow into it.
    if (castsShadow && !material.IsTransparent() && list.SeesShadowOf(reach)) Pose(list.shadows);
}

void MeshRenderer::Pose(std::vector<DrawItem>& items) const {
    if (mesh) items.push_back({mesh, object().WorldMatrix(), material});
}

void SkinnedMeshRenderer::Bind(std::vector<Ref<Object>> skeleton) {
    bones = std::move(skeleton);
    bindPoses.clear();
    for (const Object* bone : bones) {
        // Multiplied by the bone's matrix in `Pose`, this gives back the object's own matrix while
        // the bones stay as bound. A missing bone gets a placeholder so that later indices still
        // match.
        bindPoses.push_back(bone ? glm::inverse(bone->WorldMatrix()) * object().WorldMatrix() : Mat4(1));
    }
}

void SkinnedMeshRenderer::Pose(std::vector<DrawItem>& items) const {
    if (!mesh) return;
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const Object* bone = bones[index];
        if (!bone || !bone->IsActive()) continue;
        const Mat4 matrix = index < bindPoses.size() ? bone->WorldMatrix() * bindPoses[index] : bone->WorldMatrix();
        items.push_back({mesh, matrix, material, static_cast<int>(index)});
    }
}

Bounds SkinnedMeshRenderer::Reach() const {
    const Bounds rest = WorldBounds();
    // Half the diagonal is added on each side: a box of 2 by 1 by 2 has a diagonal of 3, so it
    // grows to 5 by 4 by 5.
    const float swing = Length(rest.Size()) / 2;
    return {rest.min - swing, rest.max + swing};
}

void Outline::Submit(DrawList& list) {
    // Marks where this outline's items begin, so those of earlier outlines keep their colour and
    // width.
    const std::size_t first = list.outlines.size();
    for (const Renderer* renderer : object().GetAllInChildren<Renderer>()) {
        if (renderer->IsLive() && list.Sees(renderer->WorldBounds())) renderer->Pose(list.outlines);
    }
    for (DrawItem& item : std::span(list.outlines).subspan(first)) {
        item.material = {.tint = color};
        item.outlineWidth = width;
    }
}

MeshRenderer& AddModel(Object& parent, std::string name, MeshPtr mesh, Vec3 localPosition) {
    return parent.AddChild(std::move(name), localPosition).Add<MeshRenderer>(std::move(mesh));
}

}  // namespace tide
