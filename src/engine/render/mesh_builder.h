#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "engine/render/mesh.h"

namespace tide {

/// Models a mesh from simple solids, each in the current brush and the current space. Calls chain:
///
///     b.Paint(palette::kWood).Box({0, 0.9f, 0}, {2, 0.2f, 1}, 0.04f);
///     b.Mirrored([&] { b.Beam({0.8f, 0, 0}, {0.7f, 0.8f, 0}, {0.15f, 0.6f}); });
///
/// The numbers in brackets are triangles.
class MeshBuilder {
public:
    using Part = std::function<void()>;

    /// Each face is made lighter or darker at random by up to `variation`; 0.05 suits rock and leaves.
    MeshBuilder& Paint(Color color, float variation = 0);
    /// Blends from one colour at height `fromY` of the current space to another at `toY`.
    MeshBuilder& PaintFade(Color from, float fromY, Color to, float toY, float variation = 0);
    /// A colour that shines by itself at night: windows, flames, crystals.
    MeshBuilder& PaintGlow(Color color, float glow = 1);
    /// Lights what follows partly (0..1) as if it faced the sky, so that grass and slopes blend into the ground.
    MeshBuilder& Soften(float amount);
    /// The index into a skinned renderer's bones that what follows moves with.
    MeshBuilder& Bone(int index);
    /// Lets what follows move in the wind: not at all up to height `rootY` of the mesh, by `amount` (0..1) at `tipY`.
    MeshBuilder& Sway(float amount, float rootY = 0, float tipY = 1);

    /// Models `part` in a space that is moved, then turned by Euler angles, then scaled. The brush is put back after.
    MeshBuilder& At(Vec3 position, const Part& part);
    MeshBuilder& At(Vec3 position, Vec3 angles, const Part& part);
    MeshBuilder& At(Vec3 position, Vec3 angles, Vec3 scale, const Part& part);
    /// Models `part` as it is, and again with x flipped.
    MeshBuilder& Mirrored(const Part& part);
    /// Models `part` `count` times, turned evenly about the y axis.
    MeshBuilder& Around(int count, const std::function<void(int index)>& part);
    /// The same by hand: `Pop` puts back the space and the brush that `Push` found.
    MeshBuilder& Push(Vec3 position = {}, Vec3 angles = {}, Vec3 scale = Vec3(1));
    MeshBuilder& Pop();

    /// [12, or 44 with a bevel]
    MeshBuilder& Box(Vec3 center, Vec3 size, float bevel = 0);
    /// Stands on `base`, with different sizes (x, z) below and above; a top of (x, 0) makes a roof. [12]
    MeshBuilder& TaperedBox(Vec3 base, Vec2 bottomSize, Vec2 topSize, float height);
    /// A plank between two points, `size` being its width and its thickness. [12, or 44 with a bevel]
    MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 size, float bevel = 0);
    /// Stands on `base`. [4 a side]
    MeshBuilder& Cylinder(Vec3 base, float radius, float height, int sides = 8);
    /// [2 a side]
    MeshBuilder& Cone(Vec3 base, float radius, float height, int sides = 8);
    /// A rod between two points; an end of radius 0 is a spike. [4 a side]
    MeshBuilder& Tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 6);
    /// A rod that bends through `points`, tapering evenly. [2 a side for each point]
    MeshBuilder& Hose(const std::vector<Vec3>& points, float fromRadius, float toRadius, int sides = 5);
    /// Spins a profile of (radius, height), listed bottom to top, about the y axis; ends are closed. [as `Hose`]
    MeshBuilder& Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides = 8);
    /// An egg with a radius along each axis. [`sides` squared, less 2 a side]
    MeshBuilder& Sphere(Vec3 center, Vec3 radii, int sides = 8);
    MeshBuilder& Sphere(Vec3 center, float radius, int sides = 8) { return Sphere(center, Vec3(radius), sides); }
    /// A jittered sphere, for rock, leaves and smoke. [detail 0: 20, 1: 32, 2: 80]
    MeshBuilder& Lump(Vec3 center, Vec3 radii, float jitter = 0.15f, int detail = 1);
    /// A ring lying flat. [8 a side]
    MeshBuilder& Torus(Vec3 center, float radius, float thickness, int sides = 10);
    /// An outline in x and y, concave or not and in either order, made `depth` thick along z. [4 a point]
    MeshBuilder& Extrude(Vec3 center, const std::vector<Vec2>& outline, float depth);
    /// An outline in x and z, raised from `base` by `height`. [4 a point]
    MeshBuilder& Prism(Vec3 base, const std::vector<Vec2>& outline, float height);
    /// A closed skin over convex rings of equally many points, as a hull is over its ribs.
    MeshBuilder& Loft(const std::vector<std::vector<Vec3>>& rings);

    /// One convex face, seen from where its corners run clockwise.
    MeshBuilder& Face(const std::vector<Vec3>& corners);
    /// A face seen from both sides: a leaf, a sail, a flag.
    MeshBuilder& Sheet(const std::vector<Vec3>& corners);
    /// A round face that looks up. [1 a side]
    MeshBuilder& Disc(Vec3 center, float radius, int sides = 12);
    /// One face whose colour blends between its corners, whatever the brush's.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c, Color colorA, Color colorB, Color colorC);
    /// Another mesh in its own colours, moving with the current bone.
    MeshBuilder& Append(const Mesh& mesh);

    /// The source of jitter and variation. It starts the same for every mesh; assign to it for another variant.
    RandomSource& Dice() { return dice_; }
    bool IsEmpty() const { return mesh_.indices.empty(); }
    /// Hands over what was modelled and starts afresh.
    MeshPtr Build(std::string name = {});

private:
    struct Brush {
        Mat4 space{1};
        bool flipped = false;
        Color low, high;
        Vec2 fadeHeights{0, 1};
        float variation = 0;
        float glow = 0;
        float softness = 0;
        int bone = 0;
        float sway = 0;
        Vec2 swayHeights{0, 1};
    };

    void AddFace(std::span<const Vec3> corners, std::span<const Color> colors = {});
    void AddFaceAwayFrom(Vec3 inside, std::vector<Vec3> corners);
    void AddBevelledBox(Vec3 center, Vec3 half, float bevel);
    void Skin(const std::vector<std::vector<Vec3>>& rings, bool capped);

    Mesh mesh_;
    Brush brush_;
    std::vector<Brush> saved_;
    RandomSource dice_{1};
};

}  // namespace tide
