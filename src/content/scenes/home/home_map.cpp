/*
 * Draws the island as a plan of regions: land, sand, paths, and the ground to be kept free. Map
 * starts from the meadow theme and passes one plan through DrawCoast, DrawPaths and
 * KeepSitesClear, each of which adds its own shapes. Each call makes a new plan, and the thickets
 * read its land region too, so a change to the coast also moves where they grow.
 */
#include "content/scenes/home/home_map.h"

#include <span>

#include "content/scenes/home/home_layout.h"

namespace tide::home {
namespace {

// Sites in this list get a lane and a yard from DrawPaths as well as a clearing from
// KeepSitesClear.
constexpr Site kYards[] = {kWorkbench, kTradeStore, kLumberjack,  kWarehouse, kArmyPost, kSawmill,
                           kIronPress, kArmorStore, kBatteryShop, kIronMiner, kKiln};

void DrawCoast(IslandPlan& plan) {
    plan.land.Box({1, -8}, {18, 26}, 7);     // The beach.
    plan.land.Box({0, 13.5f}, {50, 28}, 6);  // The village.
    plan.land.Box({7.8f, 31}, {31, 21}, 6);  // The northern heights.
    plan.land.Circle({-1, 38}, 5).Circle({24, 7}, 3.5f).Circle({-23.5f, 9}, 3).Circle({23.5f, 21}, 3.4f);
    plan.land.Box(OnMap(kIslet), {12, 9.5f}, 4.5f).Circle({-16.5f, 34.2f}, 2);
    // One cut runs north along x = -11, under the bridge, and the other west along z = 29.8, so
    // that the islet is parted from both the heights and the village.
    plan.land.Cut({-11, 31.5f}, {-11, 46}, 5).Cut({-12, 29.8f}, {-30, 29.8f}, 3.2f);  // The channel.

    plan.land.roughness = 1.1f;

    plan.sand.blend = 3;
    plan.sand.Box({1, -21}, {30, 19}, 6).Circle({-10, -9}, 5.6f).Circle({12, -9}, 4.6f);
    plan.sand.Circle({-27, 17.5f}, 5).Circle({-25, 34}, 4).Circle({25, 33}, 3);
}

void DrawPaths(IslandPlan& plan) {
    constexpr float kRoad = 2.3f, kLane = 1.7f;
    Region& paths = plan.paths;
    paths.Trail({{-0.8f, -13}, {0.9f, -6}, {-0.3f, 1}, {0.3f, 9}, {-0.3f, 22}, {0.3f, 29}, {0, 33.5f}}, kRoad);
    paths.Trail({{-16, 5.4f}, {-11, 4.4f}, {-5, 3.4f}, {5, 3.4f}, {10, 4.4f}, {16, 4.8f}}, kLane);
    paths.Trail({OnMap(kClientJetty), {-15, 17.4f}, {-7, 18}, {8, 17.6f}, {17, 18}, {17, 26}, {17, 32}, {13, 32.6f}},
                kLane);
    // The two lanes stop at x = -6.5 and -15.6, where the bridge takes over: its middle is at -11
    // and it is 9 long, so it reaches from -15.5 to -6.5.
    paths.Trail({{0, 33}, {-4, 34.2f}, {-6.5f, 34}}, kLane).Trail({{-15.6f, 34}, {-18, 34.4f}, {-19.5f, 36}}, kLane);
    paths.Trail({{0, 33}, {5, 32}, {11, 32.8f}}, kLane);
    paths.Circle(OnMap(kSquare), 3);
    for (const Site& portal : {kDungeonPortal, kTravelPortal}) {
        paths.Trail({{0, 33}, OnMap(portal.zone) - Vec2(0, 1.5f), OnMap(portal.position)}, kLane);
    }
    for (const Site& yard : kYards) {
        // A lane starts 2.4 south of the pad, toward the cross lane: the workbench's pad at z =
        // 6.2 gives 3.8. Only the kiln's pad lies beyond z = 30, and there the cross lanes already
        // run past the pad, so no lead is added.
        paths.Trail({OnMap(yard.zone) - Vec2(0, yard.zone.z < 30 ? 2.4f : 0), OnMap(yard.position)}, kLane);
        paths.Box(OnMap(yard.position), {3.8f, 3.2f}, 1.3f);
    }
}

void KeepSitesClear(IslandPlan& plan) {
    const auto clear = [&](const Site& site) {
        plan.tidy.Box(OnMap(site.zone), {3, 2.8f}, 0.4f);
        plan.open.Circle(OnMap(site.zone), 2.6f).Circle(OnMap(site.position), 3);
    };
    for (const Site& site : kYards) clear(site);
    for (const Site& site : {kPlayerShip, kHarbor, kTowers[0], kTowers[1], kTrap, kResourceStore, kDungeonPortal,
                             kTravelPortal, kBridge}) {
        clear(site);
    }
    using Spots = std::span<const Vec3>;
    for (const Spots spots : std::initializer_list<Spots>{kAppleTrees, kTrees, kStoneMines, kSulfurMines,
                                                          kDeepIronMines, kCharcoalMines, kGoldMines, kWaveSpawns}) {
        for (const Vec3& spot : spots) plan.open.Circle(OnMap(spot), 2.4f);
    }
    for (const Area& area : kAreas) plan.open.Trail({OnMap(area.obstacles[0]), OnMap(area.obstacles[2])}, 5);
    // A palm on the south shore would hide the fights on the beach.
    plan.open.Box({1, -20}, {8, 4}, 1);
    plan.open.Circle(OnMap(kStart), 2.5f).Circle(OnMap(kShelter), 2.2f).Circle(OnMap(kBatteryCharger), 2.4f);

    // Room for the ships, the pier, the jetty and the bridge.
    plan.open.Box(OnMap(kPlayerShip.position) - Vec2(1.5f, 0), {10, 13}, 2);
    // Goes on four units past the anchorage, to z = -9, so that the ground ahead of the ship is
    // free too.
    plan.open.Trail({OnMap(kEvilShip), OnMap(kEvilShipDestination) + Vec2(0, 4)}, 10);
    plan.open.Trail({OnMap(kEvilShipDestination), OnMap(kEvilShipExit)}, 9);
    plan.open.Box(OnMap(kHarbor.position) - Vec2(0, 6), {12, 11}, 2);
    plan.open.Box(OnMap(kClientJetty) - Vec2(3, 0), {8, 6}, 1);
    // Twelve units long, which leaves 1.5 clear beyond each end of the bridge.
    plan.open.Box(OnMap(kBridge.position), {kBridgeLength + 3, 5.5f}, 1);
}

}  // namespace

IslandPlan Map() {
    IslandPlan plan(themes::Meadow());
    plan.seaLevel = kSeaLevel;
    DrawCoast(plan);
    DrawPaths(plan);
    KeepSitesClear(plan);
    return plan;
}

}  // namespace tide::home
