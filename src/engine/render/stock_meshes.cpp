/*
 * Builds each mesh from one shared builder: what is added before a Build call goes into the mesh
 * named there, so no statement may be moved across one. The star, cross, glow and ring list their
 * corners clockwise, which turns their fronts to the camera.
 */
#include "engine/render/stock_meshes.h"

#include "engine/core/statics.h"
#include "engine/render/mesh_builder.h"

namespace tide {
namespace {

/// Clockwise, as the camera sees it.
Vec3 OnDial(float turns, float radius) {
    // The sine goes to x and the cosine to y, so 0 turns points up and 0.25 points along x.
    return Vec3(std::sin(2 * kPi * turns), std::cos(2 * kPi * turns), 0) * radius;
}

/// A ring whose opacity runs from one value at its inner edge to another at its outer.
void AddBand(MeshBuilder& b, int sides, float innerRadius, float innerAlpha, float outerRadius, float outerAlpha) {
    const Color inner = kWhite.WithAlpha(innerAlpha), outer = kWhite.WithAlpha(outerAlpha);
    for (int side = 0; side < sides; ++side) {
        const float from = static_cast<float>(side) / sides, to = static_cast<float>(side + 1) / sides;
        b.Triangle(OnDial(from, innerRadius), OnDial(from, outerRadius), OnDial(to, outerRadius), inner, outer, outer);
        b.Triangle(OnDial(from, innerRadius), OnDial(to, outerRadius), OnDial(to, innerRadius), inner, outer, inner);
    }
}

}  // namespace

StockMeshes::StockMeshes() {
    MeshBuilder b;
    ball = b.Lump({}, Vec3(0.5f), 0.04f, 1).Build("Ball");
    chip = b.TaperedBox({0, -0.2f, 0}, {1, 0.6f}, {0.6f, 0.35f}, 0.4f).Build("Chip");
    spark = b.Sphere({}, 0.5f, 3).Build("Spark");

    // Each arm is a kite. The one at 0.25 turns has its tip at (0.5, 0) and shares its side
    // corners with the arms next to it.
    for (const float turns : {0.0f, 0.25f, 0.5f, 0.75f}) {
        b.Face({{}, OnDial(turns - 0.125f, 0.16f), OnDial(turns, 0.5f), OnDial(turns + 0.125f, 0.16f)});
    }
    star = b.Build("Star");

    for (const Vec2& half : {Vec2(0.5f, 0.17f), Vec2(0.17f, 0.5f)}) {
        b.Face({{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}});
    }
    cross = b.Build("Cross");

    // Neighbouring bands agree on the opacity at the radius they share, 0.72 at 0.16 and 0.22 at
    // 0.34, so no edge shows between them.
    AddBand(b, 14, 0, 1, 0.16f, 0.72f);
    AddBand(b, 14, 0.16f, 0.72f, 0.34f, 0.22f);
    AddBand(b, 14, 0.34f, 0.22f, 0.5f, 0);
    glow = b.Build("Glow");

    AddBand(b, 24, 0.36f, 0, 0.47f, 1);
    AddBand(b, 24, 0.47f, 1, 0.5f, 0);
    ring = b.Build("Ring");

    triangle = b.Sheet({{}, kRight, kUp}).Build("Triangle");
}

const StockMeshes& StockMeshes::Get() {
    return Static<StockMeshes>();
}

}  // namespace tide
