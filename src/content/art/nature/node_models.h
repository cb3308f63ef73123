#pragma once

// What the player gathers from, and hides in. Every model stands on its origin.

#include "engine/math/color.h"
#include "engine/render/mesh.h"
#include "game/core/data/enums.h"

namespace tide {

inline constexpr int kTreeStages = 5;
/// A larch that loses a tier of boughs with each stage, down to its stump. It is golden so that the player can tell it
/// from the green firs of the scenery.
MeshPtr TreeMesh(int stage);

inline constexpr int kApplesPerTree = 5;
/// Without its apples.
MeshPtr AppleTreeMesh();
MeshPtr HangingAppleMesh();
/// All are on the side that the camera sees, as long as the tree is not turned.
Vec3 ApplePosition(int index);

inline constexpr int kMineRocks = 4;
/// The rubble that stays when a mine is worked out.
MeshPtr MineBedMesh(ResourceType ore);
/// One of a mine's rocks, in its place on the bed. The last is the largest.
MeshPtr MineRockMesh(ResourceType ore, int index);
Color OreColor(ResourceType ore);

/// A ring of tall leaves with room for one inside.
MeshPtr HidingBushMesh();

}  // namespace tide
