#pragma once

#include "content/art/palette.h"
#include "engine/render/mesh.h"

namespace tide {

class Object;

/// A piece of scenery that stands on its origin.
struct Prop {
    MeshPtr mesh;
    float radius = 0;  ///< Of the ground that it keeps walkers off; 0 lets them through.
};

Object& PlaceProp(Object& parent, const Prop& prop, Vec3 position, float heading = 0, float scale = 1);

/// What grows or lies about. Each `variant` is another of the same kind.
namespace scenery {

Prop Palm(int variant = 0, Color leaves = palette::kLeaf);
Prop Fir(int variant = 0, Color needles = palette::kLeafDark);
Prop Bush(int variant = 0, Color leaves = palette::kLeaf, Color blossom = kClear);
Prop Fern(Color leaves = palette::kLeaf);
Prop Cactus(int variant = 0);
Prop DeadTree(int variant = 0, Color bark = palette::kWoodDark);
Prop Rock(int variant = 0, Color stone = palette::kStone);
/// A spire some three units high.
Prop Crag(int variant = 0, Color stone = palette::kStone);
Prop Driftwood();
Prop TidePool();
Prop Crab();

// Litter.
MeshPtr Tuft(Color color);
MeshPtr Flower(Color petals);
MeshPtr Pebble(Color color);
MeshPtr Flagstone(Color color);
MeshPtr Mushroom(Color cap);
MeshPtr Shell();
MeshPtr Starfish();
MeshPtr SandRipples();

// What people have made.
Prop Barrel();
Prop Crates();
Prop HayBale();
Prop Signpost();
Prop Well();
Prop Bench();
Prop Cart();
Prop VegetableBed();
Prop Rowboat();
/// A tent of sailcloth, open toward -z.
Prop SailShelter();
Prop LostAnchor();
/// Runs four units forward from its origin, on posts that reach into the sea.
Prop Jetty();

/// These two light up at night.
Object& PlaceLantern(Object& parent, Vec3 position, float heading = 0);
Object& PlaceCampfire(Object& parent, Vec3 position);
Object& PlaceFence(Object& parent, Vec3 from, Vec3 to);
/// A string of flags between two poles, high enough to walk under.
Object& PlaceBunting(Object& parent, Vec3 from, Vec3 to);

}  // namespace scenery
}  // namespace tide
