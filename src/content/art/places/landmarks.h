#pragma once

// What tells the places away from home apart. Fronts look toward -z, where the camera is.

#include "content/art/terrain/scenery.h"

namespace tide::landmarks {

// The raiders' belongings.
Prop Banner();
Prop Totem();
Prop WeaponRack();
Prop ShotPile();
Prop Watchtower();
/// A clump of sharpened logs, to close the ends of a wall.
Prop Stakes();
/// A bowl of fire that lights the ground around it, `range` units far.
Object& PlaceBrazier(Object& parent, Vec3 position, float range = 4.5f);

// The jungle.
Prop JungleTree(int variant = 0);
Prop GiantFlower();
/// A mossy stone head, three units high.
Prop Idol();
Prop BrokenColumn(int variant, Color stone);
/// Nine units square.
Prop Temple();

// The desert.
/// One pair of a leviathan's ribs, which arch over a path five units wide.
Prop Ribs();
Prop LeviathanSkull();
/// A pond, six units across.
Prop Oasis();
Prop Obelisk();
/// Nine units square.
Prop Pyramid();
Prop Bones(int variant = 0);

// The ash.
/// Twelve units across; the crater is `kCraterHeight` up.
Prop Volcano();
inline constexpr float kCraterHeight = 5.2f;
Prop LavaPool(int variant = 0);
Prop LavaCrack(int variant = 0);
Prop Crystals(Color color, float glow);

}  // namespace tide::landmarks
