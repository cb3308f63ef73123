#pragma once

// Pieces that the village's buildings are made from. Fronts look toward -z, where the camera is.

#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"

namespace tide::village {

/// A shingled roof whose ridge runs along x; `size` is its length, rise and depth.
void Roof(MeshBuilder& b, Vec3 base, Vec3 size, Color color);
/// Plastered walls in a timber frame, with gables for a `Roof` that rises by `rise`.
void Walls(MeshBuilder& b, Vec3 base, Vec3 size, float rise, Color color);
/// Striped cloth that slopes down from its back edge to its front edge, both given by their middles.
void Awning(MeshBuilder& b, Vec3 back, Vec3 front, float width, Color stripe, Color otherStripe);
/// Boards that lie along z, side by side; `top` is the middle of their surface.
void Deck(MeshBuilder& b, Vec3 top, Vec2 size, int boards, Color color = palette::kWoodLight);
void Post(MeshBuilder& b, Vec3 base, float height, Color color = palette::kWoodDark);
/// A table or counter; `top` is the middle of its surface.
void Table(MeshBuilder& b, Vec3 top, Vec2 size, Color color = palette::kWoodLight);
/// Both stand against a wall that faces -z.
void Door(MeshBuilder& b, Vec3 base, Color color = palette::kWoodDark);
void LitWindow(MeshBuilder& b, Vec3 center);
void Log(MeshBuilder& b, Vec3 from, Vec3 to, float radius, Color bark = palette::kWood);
void Crate(MeshBuilder& b, Vec3 base, float side, float heading = 0);
/// A stack of boards that lie along x.
void Boards(MeshBuilder& b, Vec3 base, float length, int count);
void Chimney(MeshBuilder& b, Vec3 base, float radius, float height, Color color = palette::kIronDark);
void Anvil(MeshBuilder& b, Vec3 base);
/// A toothed wheel about the z axis.
void Cog(MeshBuilder& b, Vec3 center, float radius, float thickness, int teeth);
/// Four cloth sails about the z axis.
void Sails(MeshBuilder& b, float radius, Color cloth);

}  // namespace tide::village
