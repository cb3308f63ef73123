// The last raid: a zigzag among lava pools, through two walls, to the raiders' keep under a volcano.

#include "content/art/effects.h"
#include "content/art/places/landmarks.h"
#include "content/scenes/raids/raid_island.h"
#include "engine/render/light.h"

namespace tide {
namespace {

using namespace landmarks;
using namespace scenery;

// Tints the crystals, both the placed and the scattered ones, while kBasalt is for the rocks of
// the landing.
constexpr Color kObsidian = Color::Hex(0x4B3A6B);
constexpr Color kBasalt = Color::Hex(0x4D4A5A);

IslandPlan Plan() {
    IslandPlan plan(themes::Ash());
    plan.seed = 55;
    plan.land.Circle({0, 1}, 6.8f).Circle({4, 16}, 8).Circle({-3, 38}, 9).Circle({2, 64}, 10).Circle({2, 77}, 8);
    // Joins the circles as far as z 60. The last circle needs no trail: it reaches down to z 69,
    // and the one before it up to 74.
    plan.land.Trail({{0, 1}, {5, 15}, {1, 24}, {1, 29}, {-4, 38}, {2, 48}, {2, 60}}, 8.5f);
    plan.sand.Circle({0, -2}, 7).Circle({12, 58}, 4);
    // Swings from side to side within the land trail. The gates, snares and spikes below are
    // placed by its bends, so moving a point here means checking them too.
    plan.paths.Trail({{0, 2}, {1, 7}, {6, 14}, {4, 20}, {1, 24}, {1, 30}, {-4, 37}, {-1, 44}, {2, 48}, {2, 64}}, 2.2f);
    plan.paths.Circle({-3, 38}, 3.6f).Circle({2, 63}, 4.6f);
    plan.open.Circle({-3.2f, 0.5f}, 3.6f).Box({0, -4}, {8, 6}, 1).Circle({-4, 40}, 6.5f);
    // Room for the two walls, whose gates stand at z 26.5 and 51.5. Move a gate and its strip must
    // move along.
    plan.open.Box({1, 26}, {14, 4}, 1).Box({2, 51}, {14, 4}, 1);
    return plan;
}

// The pool's position also picks its look, so pools differ without more parameters: y 13.6 rounds
// to 14 and gives variant 0, 18.6 rounds to 19 and gives variant 1. The place must not round to a
// negative odd number, as the remainder would then be -1.
void Pool(RaidIsland& island, Vec2 place, float scale) {
    Object& pool = island.Put(LavaPool(RoundToInt(place.y) % 2), place, place.y * 40, scale);
    Light& glow = pool.AddChild("Glow", kUp * 0.8f).Add<Light>();
    glow.kind = Light::Kind::Point;
    glow.color = Lerp(palette::kFire, palette::kDanger, 0.4f);
    glow.intensity = 0.5f;
    // Grows with the pool: 3.6 for a scale of 1.2, and 2.55 for 0.85.
    glow.range = 3 * scale;
    glow.flicker = 0.2f;
    Place(effects::Glitter(palette::kFire), kUp * 0.6f, 0, &pool);
}

// The landing is left open to walk on, so its fringe carries what the flows have left on the shore.
void Landing(RaidIsland& island) {
    island.Put(Rock(1, kBasalt), {-4.7f, -4.3f}, 30, 1.1f);
    island.Put(Crystals(kObsidian, 0), {-4.4f, -2.4f}, 20, 0.8f);
    island.Put(DeadTree(2, palette::kCharcoal), {-3.8f, -8}, 110, 0.8f);
    island.Put(Rock(0, kBasalt), {-1.6f, -8.4f}, 160, 0.9f);
    island.Put(Bones(0), {-2.6f, -6.2f}, 40);
    island.Put(LavaCrack(1), {1.4f, -5.4f}, 200, 0.8f);
    island.Put(Rock(2, kBasalt), {4.6f, -6.4f}, 80);
    island.Put(Crystals(palette::kDanger, 0.6f), {3.6f, -7.8f}, 0, 0.6f);
}

void LavaField(RaidIsland& island) {
    island.Crate({3.6f, 3.6f});
    island.Put(Totem(), {-1.2f, 7});
    // The two pools flank the path where it bends from {6, 14} to {4, 20}, leaving the way between
    // them.
    Pool(island, {0.4f, 13.6f}, 1.2f);
    Pool(island, {8.6f, 18.6f}, 0.9f);
    island.Snare({5, 12});
    // This beat zigzags over the path between the pools, so the way through is watched from both
    // edges.
    island.Patrol(Foe::Cutthroat, {{6, 16}, {2, 18.5f}, {4, 21}});
    island.Post(Foe::Gunner, {4.6f, 19.6f});
    island.Crate({8.6f, 13.6f});
    // Stands on the straight stretch of path at x 1, between z 24 and 30, so that the way runs
    // through the opening.
    island.Gate({1, 26.5f}, 2);
}

void Barracks(RaidIsland& island) {
    // Just past the first gate, where the path begins to turn left towards the camp.
    island.Spikes({0, 30});
    island.Ballista({2.2f, 34.6f});
    island.Campfire({-3.6f, 38.4f});
    island.Tent({-8, 38.6f});
    island.Tent({-5, 43});
    // The three posts lie further and further in, at z 35.6, 40 and 44, so the camp's defenders
    // are met one after another.
    island.Post(Foe::Brawler, {-4.6f, 35.6f});
    island.Post(Foe::Cutthroat, {-1.4f, 40});
    island.Post(Foe::Sniper, {1.6f, 44});
    island.Put(WeaponRack(), {-7.4f, 34}, -25);
    island.Put(Banner(), {-8.2f, 42});
    Pool(island, {3, 39.6f}, 0.85f);
}

void Keep(RaidIsland& island) {
    // The path runs straight at x 2 from z 48 to 64, through this gate and on towards the
    // stronghold.
    island.Gate({2, 51.5f}, 2);
    island.Spikes({3.2f, 54.6f});
    island.Snare({0.8f, 56.4f});
    island.Mortar({-2.4f, 59});
    island.Ballista({6.8f, 61});
    island.Post(Foe::Brawler, {3, 58.6f});
    island.Post(Foe::Gunner, {0, 62.4f});
    island.Post(Foe::Captain, {5.6f, 68.4f});
    island.Post(Foe::Sniper, {-2.4f, 68});
    island.Stronghold({2, 67.6f});
    island.Crate({-4, 63.6f});
    island.Crate({8.2f, 65});
    // Mirrors each pair about x 2, the line of the gate and the keep: braziers at -1 and 5 before
    // the gate, watchtowers at -4.4 and 8.4 behind the stronghold.
    for (float side : {-1.0f, 1.0f}) {
        island.Brazier({2 + 3 * side, 48.6f});
        island.Put(Watchtower(), {2 + 6.4f * side, 69.6f});
    }
    island.Put(ShotPile(), {-4.4f, 60.4f});
    island.MoorShip({15.5f, 58}, 5);

    Object& volcano = island.Put(Volcano(), {2, 77.6f});
    // Smoke and fire are children of the volcano, raised by the height of its crater, so they stay
    // at its mouth if it is moved.
    Place(effects::Smoke(palette::kSmoke), kUp * kCraterHeight, 0, &volcano).SetLocalScale(3);
    Place(effects::Fire(), kUp * kCraterHeight, 0, &volcano).SetLocalScale(2);
}

// Runs the stages in the order the player meets them, from the shore up to the volcano, then
// strews loose decoration in two passes, each with its own settings.
void Populate(RaidIsland& island) {
    Landing(island);
    LavaField(island);
    Barracks(island);
    Keep(island);
    island.Scatter({Crystals(kObsidian, 0), Crystals(palette::kDanger, 0.6f), DeadTree(1, palette::kCharcoal)}, 14, 2);
    island.Scatter({LavaCrack(0), LavaCrack(1), LavaCrack(2), Bones(0)}, 30, 1);
}

}  // namespace

Scene AshIslandScene() {
    // Raids are counted from 0, so 2 is the third. Plan and Populate are handed over as functions,
    // to be called by the raid island code.
    return RaidIsland::MakeScene({2, "place.ash", Plan, Populate});
}

}  // namespace tide
