// The first raid: a trail that winds past a lookout and a camp to a fort at the foot of a temple.

#include "content/art/places/landmarks.h"
#include "content/scenes/raids/raid_island.h"

namespace tide {
namespace {

using namespace landmarks;
using namespace scenery;

constexpr Color kMossyStone = Color::Hex(0x93A896);

// RaidIsland calls this for its own copy and also hands the function to BuildIsland and
// PrepareIsland, so it must give the same plan on each call.
IslandPlan Plan() {
    IslandPlan plan(themes::Jungle());
    // Also starts the dice of RaidIsland: a new number changes how foes and crates are turned and
    // where the plants fall.
    plan.seed = 21;
    plan.land.Circle({0, 1}, 6.8f).Circle({2.5f, 14}, 7).Circle({-3, 30}, 8.5f).Circle({1, 52}, 9).Circle({1, 63}, 7);
    plan.land.Trail({{0, 1}, {3, 14}, {-3, 30}, {1, 40}, {1, 52}}, 8.5f);
    plan.sand.Circle({0, -2}, 7.5f).Circle({7, 25}, 4.5f);
    plan.paths.Trail({{0, 2}, {1, 8}, {4, 14}, {1, 21}, {-3, 28}, {-1, 36}, {1, 40}, {1, 52}}, 2.2f);
    plan.paths.Circle({-3, 30}, 3.6f).Circle({1, 50.5f}, 4.2f);
    plan.open.Circle({-3, 13}, 3.5f);
    plan.open.Circle({-3.2f, 0.5f}, 3.6f).Box({0, -4}, {8, 6}, 1).Box({1, 40.5f}, {14, 4}, 1).Circle({-4, 33}, 5.5f);
    return plan;
}

void Lookout(RaidIsland& island) {
    island.Crate({2.8f, 4.6f});
    island.Put(Totem(), {-1.2f, 7.5f});
    island.Put(Idol(), {-0.4f, 15}, -10);
    island.Put(BrokenColumn(2, kMossyStone), {6.2f, 11.5f});
    island.Put(BrokenColumn(0, kMossyStone), {-0.8f, 11.6f});
    island.Post(Foe::Brawler, {3, 16});
    island.Crate({6, 16});
    island.Snare({0.8f, 20.5f});
}

void Camp(RaidIsland& island) {
    island.Campfire({-3.4f, 30});
    // The one tent on the island, so its buildingsCount comes out as 1.
    island.Tent({-6, 33.4f});
    island.Crate({-7, 28.6f});
    island.Patrol(Foe::Brawler, {{-5, 27.5f}, {0, 28}, {-1, 32}});
    island.Post(Foe::Gunner, {-2.4f, 33.5f});
    island.Put(WeaponRack(), {1.8f, 31.5f}, 20);
    island.Put(Banner(), {-8.4f, 31});
    island.Put(Barrel(), {2.6f, 29.8f});
    island.MoorShip({11, 27}, 15);
}

void Fort(RaidIsland& island) {
    // Two walls centred on x = 1, where the path runs from {1, 40} to {1, 52}, so the row stands
    // across it.
    island.Gate({1, 41}, 2);
    island.Spikes({2.2f, 44});
    island.Ballista({-2.6f, 47});
    island.Post(Foe::Cutthroat, {2.4f, 49.5f});
    island.Post(Foe::Gunner, {-1.2f, 52});
    island.Post(Foe::Sniper, {5, 54});
    island.Stronghold({1, 55.5f});
    island.Crate({5.6f, 49.6f});
    island.Put(Watchtower(), {-4.8f, 53.6f});
    island.Put(ShotPile(), {-4.6f, 49});
    island.Put(Temple(), {1, 63.6f});
    island.Put(Idol(), {6.6f, 57.6f}, 20, 0.8f);
}

void Populate(RaidIsland& island) {
    Lookout(island);
    Camp(island);
    Fort(island);
    // Both throws come last, since Scatter avoids only what was placed before it. The trees go
    // first, at most 12 in 300 tries and 3 units clear of the paths; up to 45 ferns and flowers
    // then fill what is left.
    island.Scatter({JungleTree(0), JungleTree(1), Palm(1)}, 12, 3);
    island.Scatter({Fern(), GiantFlower(), Fern(palette::kLeafDark), Fern(palette::kLeafLight)}, 45, 0.7f);
}

}  // namespace

Scene JungleIslandScene() {
    return RaidIsland::MakeScene({0, "place.jungle", Plan, Populate});
}

}  // namespace tide
