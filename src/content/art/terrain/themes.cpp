/*
 * Describes the look of four kinds of island as plain data: ground colours, litter, larger props
 * for cliffs, beach and sea, and the colours of water, light and fog. A call runs the scenery
 * functions for all its entries at once and returns the theme by value. Litter takes bare meshes,
 * while the prop lists take Props that carry a walking radius. The ground colours are told apart
 * by position alone, and the named fields must keep the order in which IslandTheme declares them.
 */
#include "content/art/terrain/island.h"
#include "engine/render/mesh_builder.h"

namespace tide::themes {

using namespace palette;
using namespace scenery;
using On = Litter::On;

// Uses the palette's grass, sand and water almost unchanged, so edits to those colours show here
// first. Palm(0) is listed twice among the beach props; both entries have the same mesh name, so
// the repeat adds an entry but no second mesh. Palm(2) likewise serves both cliff and beach.
IslandTheme Meadow() {
    return {
        .ground = {kGrass, kGrassLight, kGrassDark, kSand, kSandWet, Color::Hex(0xDDBA7C), Color::Hex(0xC4935E), kSoil},
        .litter = {{Tuft(kGrassDark), On::Turf, 0.13f, 3},
                   {Tuft(kGrassDark), On::PathEdge, 0.7f},
                   {Flower(kWhite), On::Turf, 0.035f, 4},
                   {Flower(kGold), On::Turf, 0.022f, 3},
                   {Flower(kBlossom), On::Turf, 0.018f, 3},
                   {Mushroom(kApple), On::Turf, 0.005f, 2},
                   {Pebble(kStoneLight), On::PathEdge, 0.25f, 2},
                   {Flagstone(Color::Hex(0xC9A46B)), On::Path, 0.16f, 2},
                   {Flagstone(Color::Hex(0xEDD6A4)), On::Path, 0.12f, 2},
                   {Pebble(kStoneLight), On::Sand, 0.025f, 2},
                   {SandRipples(), On::Sand, 0.1f},
                   {Tuft(Lerp(kGrass, kThatch, 0.45f)), On::Sand, 0.05f, 3},
                   {Shell(), On::Sand, 0.035f},
                   {Starfish(), On::Sand, 0.02f}},
        .cliffProps = {Fir(0), Fir(1), Palm(2), Bush(0), Bush(1, kLeaf, kBlossom), Bush(2, kLeaf, kWhite), Rock(0),
                       Fern()},
        .beachProps = {Palm(0), Palm(1), Palm(2), Palm(0), Rock(1), Driftwood(), Fern()},
        .seaProps = {Rock(0), Rock(2), Rock(3), Crag(0)},
        .shallows = kShallows,
        .deepSea = kDeepSea,
        .sun = {0.42f, 0.39f, 0.22f},
        .ambient = Color::Hex(0xAEB2D2),
        .fog = kSky,
    };
}

IslandTheme Jungle() {
    // Passed to the scenery functions in place of their default colours. The colour is part of the
    // mesh name, so Rock(0, kMoss) is a separate mesh from the Meadow's Rock(0), though both use
    // the same dice.
    constexpr Color kMoss = Color::Hex(0x7F9884), kDeepLeaf = Color::Hex(0x24915C);
    return {
        .ground = {Color::Hex(0x4FAB58), Color::Hex(0x72C25A), Color::Hex(0x35905A), kSand, kSandWet,
                   Color::Hex(0xB98C58), kSoil, kWoodDark},
        .litter = {{Tuft(Color::Hex(0x35905A)), On::Turf, 0.2f, 2},
                   {Tuft(kLeaf), On::PathEdge, 0.9f},
                   {Fern(kDeepLeaf).mesh, On::Turf, 0.025f},
                   {Flower(kDanger), On::Turf, 0.025f, 3},
                   {Flower(kMagic), On::Turf, 0.015f, 3},
                   {Mushroom(kFire), On::Turf, 0.012f, 3},
                   {Flagstone(kMoss), On::Path, 0.2f, 2},
                   {SandRipples(), On::Sand, 0.1f},
                   {Shell(), On::Sand, 0.04f}},
        .cliffProps = {Palm(0, kDeepLeaf), Palm(1, kDeepLeaf), Palm(2), Bush(0, kDeepLeaf, kDanger), Fern(),
                       Rock(0, kMoss)},
        .beachProps = {Palm(0), Palm(1, kDeepLeaf), Fern(kDeepLeaf), Driftwood()},
        .seaProps = {Rock(2, kMoss), Crag(1, kMoss)},
        .shallows = Color::Hex(0x55D6B8),
        .deepSea = Color::Hex(0x1B7C9C),
        .sun = {0.44f, 0.4f, 0.25f},
        .ambient = Color::Hex(0xA2AEC4),
        .fog = Color::Hex(0xB5E6D6),
    };
}

// The ground list fills the same eight places as Meadow's, but the first three, grass shades
// there, are sandy here. Litter marked On::Turf therefore lies on sand-coloured ground, which is
// why it is straw, sandstone pebbles and flat slabs. The lone palm is given kGrass to replace its
// default leaf colour.
IslandTheme Desert() {
    constexpr Color kSandstone = Color::Hex(0xD08A58), kStraw = Color::Hex(0xB59A4E);
    return {
        .ground = {Color::Hex(0xE8C686), Color::Hex(0xF4DA9E), Color::Hex(0xD9AE6C), Color::Hex(0xF7E6B4), kSandWet,
                   Color::Hex(0xCB8F58), kSandstone, Color::Hex(0xA35F42)},
        .litter = {{Tuft(kStraw), On::Turf, 0.06f, 2},
                   {Pebble(kSandstone), On::Turf, 0.06f, 3},
                   {Pebble(kBone), On::PathEdge, 0.4f, 2},
                   {Flagstone(Color::Hex(0xDDAA66)), On::Turf, 0.08f, 3},
                   {Flagstone(Color::Hex(0xB87A4A)), On::Path, 0.25f, 2},
                   {SandRipples(), On::Sand, 0.1f},
                   {Starfish(), On::Sand, 0.03f}},
        .cliffProps = {Cactus(0), Cactus(1), Rock(0, kSandstone), Crag(0, kSandstone), DeadTree(0, kDriftwood)},
        .beachProps = {Palm(0, kGrass), Rock(1, kSandstone), Driftwood()},
        .seaProps = {Rock(2, kSandstone), Crag(1, kSandstone)},
        .shallows = Color::Hex(0x6ADCD8),
        .deepSea = Color::Hex(0x2386C4),
        .sun = {0.4f, 0.38f, 0.26f},
        .ambient = Color::Hex(0xB0AECC),
        .fog = Color::Hex(0xF6E2BC),
    };
}

IslandTheme Ash() {
    constexpr Color kBasalt = Color::Hex(0x4D4A5A);
    // Kept in a local because two litter entries use it, on the turf and along the path edges. It
    // is built here through SharedMesh, so the name "Ember" must not be used for another mesh.
    // PaintGlow in place of Paint sets it apart from the dull pebbles around it.
    const MeshPtr ember = SharedMesh("Ember", [](MeshBuilder& b) { b.PaintGlow(kFire).Cone({}, 0.13f, 0.1f, 4); });
    return {
        .ground = {Color::Hex(0x7C7A86), Color::Hex(0x93909B), Color::Hex(0x656374), Color::Hex(0xA59CA0),
                   Color::Hex(0x807880), Color::Hex(0x9A7466), kBasalt, kCharcoal},
        .litter = {{Tuft(Color::Hex(0x8A5A50)), On::Turf, 0.05f, 2},
                   {Pebble(kCharcoal), On::Turf, 0.07f, 3},
                   {ember, On::Turf, 0.04f, 3},
                   {ember, On::PathEdge, 0.4f},
                   {Flagstone(kBasalt), On::Path, 0.25f, 2},
                   {Pebble(kBasalt), On::Sand, 0.08f, 3}},
        .cliffProps = {DeadTree(0, kCharcoal), DeadTree(1, kCharcoal), Crag(0, kBasalt), Crag(2, kBasalt),
                       Rock(0, kBasalt)},
        .beachProps = {Rock(1, kBasalt), DeadTree(2, kCharcoal), Driftwood()},
        .seaProps = {Rock(2, kBasalt), Crag(1, kBasalt)},
        .shallows = Color::Hex(0x559CA8),
        .deepSea = Color::Hex(0x283F6B),
        .sun = {0.54f, 0.42f, 0.26f},
        .ambient = Color::Hex(0xA6A6BE),
        .fog = Color::Hex(0xB58A86),
    };
}

}  // namespace tide::themes
