/*
 * Checks the home island in two ways: by walking its navigation mesh while its areas are opened
 * one by one, and by measuring distances from the outline of its land. CanWalkTo answers the
 * walking questions with a path from kStart. The walking test changes the land as it goes, so its
 * checks depend on the order in which thickets are removed.
 */
#include "content/scenes/home/home_land.h"

#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/home/home_areas.h"
#include "content/scenes/home/home_layout.h"
#include "content/scenes/home/home_map.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/object.h"
#include "tests/support/test_engine.h"

namespace tide::home {
namespace {

// A path may stop short of its goal, so what counts is how near its last corner comes. The empty
// path is ruled out first, as it has no last corner.
bool CanWalkTo(Vec3 place, float reach) {
    const NavPath path = NavMesh::FindPath(kStart, place);
    return !path.corners.empty() && Length(Flat(path.corners.back() - place)) <= reach;
}

TEST(HomeLand, EachAreaOpensItsOwnPlacesAndTheWayToTheNext) {
    // Row n belongs to kAreas[n] and is read by that index without a check, so a new area needs a
    // row here.
    const std::vector<std::vector<Vec3>> placesByArea{
        {kWorkbench.zone, kTradeStore.zone},
        {kLumberjack.zone, kWarehouse.zone, kTrees[2], kTrees[4], kTrees[5]},
        {kArmyPost.zone, kArmyMuster, kStoneMines[1], kStoneMines[3]},
        {kSawmill.zone, kIronPress.zone, kSpiders[1], kIronMines[1]},
        {kDungeonApproach, kDungeonPortal.zone, kTravelPortal.zone, kBridge.zone},
        {kArmorStore.zone, kBatteryShop.zone, kBatteryCharger, kClientJetty},
        {kIronMiner.zone, kSulfurMines[1], kDeepIronMines[0]},
        {kKiln.zone, kCharcoalMines[1], kCharcoalMines[2]},
    };
    TestEngine engine;
    Object& land = BuildHomeLand();
    std::vector<Object*> thickets;
    // All areas are closed before the first check, so what is reachable now needs none of them
    // opened.
    for (int area = 0; area < std::ssize(kAreas); ++area) thickets.push_back(&PlaceThicket(land, area));

    for (const Vec3& place : {kPlayerStand, kPlayerShip.zone, kHarbor.zone, kHidingBush, kTowers[0].zone,
                              kTowers[1].zone, kTrap.zone, kWaveSpawns[0], kWaveSpawns[1], kWaveSpawns[2]}) {
        EXPECT_TRUE(CanWalkTo(place, 0.2f)) << place.x << ", " << place.z;
    }
    EXPECT_TRUE(CanWalkTo(kPlayerShip.position, 4));

    for (int area = 0; area < std::ssize(kAreas); ++area) {
        SCOPED_TRACE(area);
        // At this point the earlier areas are open, and this one and the later ones closed. The
        // way must lead up to this area's obstacles but to none of its places; the wide reach of 1
        // makes that refusal strict, as a path ending 0.8 away already fails.
        for (const Vec3& obstacle : kAreas[area].obstacles) EXPECT_TRUE(CanWalkTo(obstacle, 1.2f)) << obstacle.z;
        for (const Vec3& place : placesByArea[area]) EXPECT_FALSE(CanWalkTo(place, 1)) << place.x << ", " << place.z;
        thickets[area]->SetActive(false);
        // Placed before the second check, so dressing that blocks the way to a place is caught.
        PlaceDressing(land, area);
        for (const Vec3& place : placesByArea[area]) EXPECT_TRUE(CanWalkTo(place, 0.2f)) << place.x << ", " << place.z;
    }
    EXPECT_FALSE(CanWalkTo(kIslet, 4));
}

TEST(HomeLand, TheBridgeSpansWaterAndShipsKeepOffTheLand) {
    TestEngine engine;
    const Region land = Map().land;
    const Vec2 middle = OnMap(kBridge.position), half(kBridgeLength / 2, 0);
    // Distances are positive off the land and negative within it: the middle of the bridge hangs
    // over water while both its ends rest at least 0.7 inside the shore.
    EXPECT_GT(land.DistanceTo(middle), 2);
    EXPECT_LT(land.DistanceTo(middle + half), -0.7f);
    EXPECT_LT(land.DistanceTo(middle - half), -0.7f);
    for (float share = 0; share <= 1; share += 0.05f) {
        // Both lines start at the destination, where `share` is 0, and are sampled every twentieth
        // of their length.
        for (const Vec3& end : {kEvilShip, kEvilShipExit}) {
            EXPECT_GT(land.DistanceTo(OnMap(Lerp(kEvilShipDestination, end, share))), 4);
        }
    }
}

}  // namespace
}  // namespace tide::home
