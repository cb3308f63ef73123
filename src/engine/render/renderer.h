#pragma once

#include <string>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace tide {

struct DrawItem;

/// Draws a mesh. Hide it with `SetEnabled(false)`.
class Renderer : public Drawable {
public:
    MeshPtr mesh;
    Material material;
    bool castsShadow = true;

    /// The box around the mesh as its object is placed, whatever the pose of any bones.
    Bounds WorldBounds() const;
    /// Appends the mesh, or each of its moving parts, as it stands now.
    virtual void Pose(std::vector<DrawItem>& items) const = 0;
    void Submit(DrawList& list) final;

protected:
    explicit Renderer(MeshPtr mesh) : mesh(std::move(mesh)) {}

private:
    /// Holds the mesh in any pose.
    virtual Bounds Reach() const { return WorldBounds(); }
};

/// Draws a rigid mesh where its object is.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(MeshPtr mesh = {}) : Renderer(std::move(mesh)) {}

    void Pose(std::vector<DrawItem>& items) const override;
};

/// Draws a jointed mesh, each triangle of which moves with one bone. Its own object should stay near the bones, as
/// that is where it is looked for when deciding what is in view.
class SkinnedMeshRenderer : public Renderer {
public:
    /// By the mesh's bone indices. The triangles of a missing or inactive bone are not drawn.
    std::vector<Ref<Object>> bones;
    Ref<Object> rootBone;
    /// For each bone, from the mesh's space to the bone's. Without them, each part is modelled about its own bone.
    std::vector<Mat4> bindPoses;

    explicit SkinnedMeshRenderer(MeshPtr mesh = {}) : Renderer(std::move(mesh)) {}

    /// Takes the bones as they stand now to be the pose that the mesh was modelled in, in this object's space.
    void Bind(std::vector<Ref<Object>> skeleton);
    void Pose(std::vector<DrawItem>& items) const override;

private:
    Bounds Reach() const override;
};

/// While enabled, draws a line around the renderers of its object and of that object's descendants.
class Outline : public Drawable {
public:
    Color color = kWhite;
    float width = 3;  ///< Pixels, on a screen 960 high.

    void Submit(DrawList& list) override;
};

/// Adds a child that shows `mesh`, and returns its renderer.
MeshRenderer& AddModel(Object& parent, std::string name, MeshPtr mesh, Vec3 localPosition = {});

}  // namespace tide
