// The second raid: through a leviathan's ribs, either way around an oasis, and up a guarded avenue to a pyramid.

#include "content/art/places/landmarks.h"
#include "content/scenes/raids/raid_island.h"

namespace tide {
namespace {

using namespace landmarks;
using namespace scenery;

constexpr Color kSandstone = Color::Hex(0xE0A065);
// The land, the clear ground and everything in the oasis itself follow this point. The two paths
// around it, and the camp beside it, are in plain numbers and would have to be moved by hand.
constexpr Vec2 kOasis{0, 33};

IslandPlan Plan() {
    IslandPlan plan(themes::Desert());
    plan.seed = 34;
    // The last box is a neck, 10 across against the 18 of the ground behind it, which narrows the
    // approach to the gate.
    plan.land.Circle({0, 1}, 6.8f).Box({0.5f, 15}, {13, 20}, 5).Circle(kOasis, 10.5f).Box({0, 47}, {10, 14}, 2);
    plan.land.Box({0, 62}, {18, 20}, 7).Circle({0, 73}, 7);
    plan.sand.Circle({0, -2}, 7).Circle({-9, 17}, 4);
    plan.paths.Trail({{0, 2}, {1, 8}, {1, 20}, {0, 25}}, 2.2f).Trail({{0, 41}, {0, 62}}, 2.6f).Circle({0, 60}, 4.4f);
    // Draws the two ways around the oasis as mirror images, at x -6 and 6. They part at z 24 and
    // meet again at 42, each end overlapping the main trail.
    for (float side : {-1.0f, 1.0f}) plan.paths.Trail({{0, 24}, {6 * side, 28}, {6 * side, 38}, {0, 42}}, 2);
    plan.tidy.Circle(kOasis, 4.4f);
    plan.open.Circle({-3.2f, 0.5f}, 3.6f).Box({0, -4}, {8, 6}, 1).Box({0, 47.5f}, {14, 4}, 1).Circle(kOasis, 9);
    return plan;
}

void Boneyard(RaidIsland& island) {
    island.Crate({3.4f, 4});
    island.Put(LeviathanSkull(), {-3, 8.4f}, -25, 0.9f);
    // The ribs stand over the path at x 1 and are largest at z 13: the scales run 1.03, 1.15, 1.03
    // and 0.91, so the carcass tapers towards both ends.
    for (float z : {11.0f, 13.0f, 15.0f, 17.0f}) island.Put(Ribs(), {1, z}, 0, 1.15f - std::abs(z - 13) * 0.06f);
    // Lies among the ribs, beside the path that leads through them.
    island.Snare({2, 13});
    island.Post(Foe::Brawler, {0, 18});
    island.Post(Foe::Gunner, {2.4f, 20});
    island.Put(Totem(), {-2.4f, 22});
}

void Wells(RaidIsland& island) {
    island.Put(Oasis(), kOasis);
    // The palms and ferns stand between 3.4 and 3.7 from the centre, a ring around the water that
    // stays inside the tidy circle of 4.4.
    island.Put(Palm(0, palette::kGrass), kOasis + Vec2(-3.1f, 1.6f), 40, 0.85f);
    island.Put(Palm(1), kOasis + Vec2(3.2f, 1.3f), 200, 0.85f);
    island.Put(Palm(2), kOasis + Vec2(0.2f, 3.4f), 110, 0.7f);
    for (Vec2 bank : {Vec2(-3.2f, -1.8f), Vec2(3.5f, -1), Vec2(1.2f, -3.5f)}) island.Put(Fern(), kOasis + bank);

    island.Tent({-7, 36.6f});
    island.Campfire({-7.6f, 32});
    island.Post(Foe::Cutthroat, {-5, 33.5f});
    // Walks the right-hand way and turns in with it towards the avenue, while the cutthroat above
    // stands by the left-hand one. Neither way round is unguarded.
    island.Patrol(Foe::Brawler, {{6, 31}, {6, 37}, {2, 40.5f}});
    island.Ballista({7.4f, 35});
    island.Crate({7.6f, 30});
    island.Put(WeaponRack(), {-7.6f, 29}, -30);
    island.Put(Banner(), {-4, 39.6f});
    island.MoorShip({-11.5f, 17}, -10);
}

void Avenue(RaidIsland& island) {
    island.Gate({0, 48}, 2);
    // One set of spikes before the gate and one behind it, on opposite sides of the middle, so a
    // straight run is blocked on alternate sides.
    island.Spikes({-1.2f, 45});
    island.Spikes({1.2f, 51.5f});
    for (float side : {-1.0f, 1.0f}) {
        // The sides get different variants, 2 on the left and 1 on the right, so the broken pair
        // does not look mirrored. The obelisks do match.
        island.Put(BrokenColumn(side < 0 ? 2 : 1, kSandstone), {3.4f * side, 44.4f});
        island.Put(Obelisk(), {4.4f * side, 67});
    }
    island.Mortar({-3.8f, 55});
    island.Post(Foe::Cutthroat, {1.4f, 56});
    island.Post(Foe::Gunner, {3.6f, 58});
    island.Post(Foe::Sniper, {-4.6f, 63.6f});
    island.Post(Foe::Captain, {3.4f, 64.6f});
    island.Stronghold({0, 65});
    island.Tent({5.8f, 61});
    island.Crate({-5.6f, 59.4f});
    island.Put(Watchtower(), {5.8f, 55.4f});
    island.Put(ShotPile(), {-5.6f, 56.6f});
    // Stands on the last circle of land, behind the stronghold, and closes the view up the avenue.
    island.Put(Pyramid(), {0, 73.4f});
}

// Places the three stages from the shore inland, then scatters the larger growth and rocks in one
// pass and the small bones and ferns in another.
void Populate(RaidIsland& island) {
    Boneyard(island);
    Wells(island);
    Avenue(island);
    island.Scatter({Cactus(0), Cactus(1), Rock(1, kSandstone)}, 12, 2);
    island.Scatter({Bones(0), Fern(Color::Hex(0xA9A650)), Fern(Color::Hex(0x8FA552))}, 20, 0.6f);
}

}  // namespace

Scene DesertIslandScene() {
    return RaidIsland::MakeScene({1, "place.desert", Plan, Populate});
}

}  // namespace tide
