/*
 * Decorates the home island with props, lanterns, fences and bunting at fixed places. Each grid
 * area has its own function; PlaceDressing picks one by area number and hangs what it places under
 * a single new object, so that the caller can show or hide it whole. DressOpenLand takes no such
 * step and adds its props straight to the parent it is given. Positions are island coordinates,
 * some of them reckoned from the layout's constants.
 */
#include "content/art/terrain/scenery.h"
#include "content/scenes/home/home_areas.h"
#include "content/scenes/home/home_layout.h"
#include "engine/scene/object.h"

namespace tide::home {
namespace {

using namespace scenery;

void DressVillageGate(Object& land) {
    PlaceLantern(land, {-1.8f, 0, 5.2f});
    PlaceBunting(land, {-1.8f, 0, 11.4f}, {1.9f, 0, 11.4f});
    PlaceProp(land, Signpost(), {1.9f, 0, 5});
    // The two fences end at x = -2.2 and 2.2, which leaves the road a gap 4.4 wide, just behind
    // the three obstacles of area 0.
    PlaceFence(land, {-5.8f, 0, 1.2f}, {-2.2f, 0, 1});
    PlaceFence(land, {2.2f, 0, 1}, {5.8f, 0, 1.2f});
    PlaceProp(land, Bush(1, palette::kLeaf, palette::kBlossom), {-7.4f, 0, 10.4f});
    PlaceProp(land, Barrel(), {7.2f, 0, 8.8f});
    PlaceProp(land, Crates(), {7.4f, 0, 10.6f}, 20);
}

void DressWoods(Object& land) {
    PlaceLantern(land, {-10.2f, 0, 2.6f}, 270);
    PlaceProp(land, Fern(), {-12, 0, 1.8f});
    PlaceProp(land, Fir(1), {-8.9f, 0, 11.8f}, 0, 0.9f);
    // Runs along z = 13, the northern edge of this plot, as the quarry's fence does in the east.
    PlaceFence(land, {-18.4f, 0, 13}, {-10.4f, 0, 13});
}

void DressQuarry(Object& land) {
    PlaceLantern(land, {15.6f, 0, 6.4f}, 180);
    PlaceProp(land, Cart(), {17, 0, 11}, 125);
    PlaceProp(land, HayBale(), {9.5f, 0, 11.4f}, 70);
    PlaceProp(land, Crag(1), {23.8f, 0, 7}, 30);
    PlaceFence(land, {10.4f, 0, 13}, {15.6f, 0, 13});
}

void DressSquare(Object& land) {
    PlaceProp(land, Well(), {-4.2f, 0, 15.1f});
    PlaceProp(land, Barrel(), {-5.8f, 0, 14.4f});
    PlaceLantern(land, {-2.3f, 0, 15.2f});
    PlaceBunting(land, {-1.8f, 0, 22.6f}, {1.8f, 0, 22.6f});
    PlaceLantern(land, {1.7f, 0, 26.4f}, 180);
    PlaceProp(land, Bush(2, palette::kLeaf, kWhite), {7.6f, 0, 23.4f});
    PlaceProp(land, Fir(0), {-7.6f, 0, 26}, 0, 0.85f);
}

void DressPortals(Object& land) {
    PlaceLantern(land, {0.7f, 0, 36}, 90);
    PlaceProp(land, Signpost(), {-2, 0, 31});
    PlaceProp(land, Crag(0), {-5.8f, 0, 39.4f}, 160);
    PlaceProp(land, Crag(2), {0.6f, 0, 41.2f}, 20, 0.9f);
    PlaceProp(land, Rock(1), {7, 0, 37});
    PlaceProp(land, Bush(1, palette::kLeaf, palette::kBlossom), {4, 0, 29.6f});
}

void DressMarket(Object& land) {
    PlaceProp(land, Jetty(), kClientJetty + Vec3(-1.8f, 0, 0), 270);
    // A tenth of a unit below the water's surface, so that the hull sits in the sea: -0.9 - 0.1
    // gives y = -1.
    PlaceProp(land, Rowboat(), kClientJetty + Vec3(-6.8f, kSeaLevel - 0.1f, -2), 20);
    PlaceLantern(land, {-14.3f, 0, 16.3f}, 270);
    PlaceProp(land, VegetableBed(), {-12.6f, 0, 14.8f});
    PlaceProp(land, VegetableBed(), {-16, 0, 14.8f});
    PlaceProp(land, Crates(), {-21, 0, 14.8f}, 340);
}

void DressMines(Object& land) {
    PlaceLantern(land, {15.4f, 0, 19.6f});
    PlaceProp(land, Bench(), {11.6f, 0, 15.6f});
    PlaceProp(land, Bush(0), {13.6f, 0, 15.4f});
    PlaceProp(land, Barrel(), {9.4f, 0, 25.4f});
    PlaceProp(land, Crag(2), {24, 0, 20.4f}, 200);
}

void DressKilnYard(Object& land) {
    PlaceLantern(land, {15, 0, 34.2f}, 180);
    PlaceProp(land, DeadTree(1, palette::kCharcoal), {18.8f, 0, 38.6f});
    PlaceProp(land, HayBale(), {10, 0, 29.6f}, 10);
    PlaceProp(land, Cart(), {12.4f, 0, 29.8f}, 250);
}

}  // namespace

Object& PlaceDressing(Object& parent, int area) {
    // The order is the area numbering of `kAreas`: entry 0 is the village gate, entry 7 the kiln
    // yard. A new area needs its function at the same index here, as `at` throws std::out_of_range
    // for a number past the end.
    constexpr std::array kDressers{DressVillageGate, DressWoods,  DressQuarry, DressSquare,
                                   DressPortals,     DressMarket, DressMines,  DressKilnYard};
    Object& dressing = parent.AddChild("Dressing");
    kDressers.at(area)(dressing);
    return dressing;
}

void DressOpenLand(Object& parent) {
    // The castaway's camp.
    PlaceCampfire(parent, {-2.4f, 0, -14.8f});
    PlaceProp(parent, Driftwood(), {-0.9f, 0, -15.6f}, 300);
    PlaceProp(parent, SailShelter(), kShelter, 325);
    PlaceProp(parent, TidePool(), {0, 0, -19.3f});
    PlaceProp(parent, Crab(), {-0.4f, 0, -17.6f}, 160);
    PlaceProp(parent, Crab(), {7.6f, 0, -16.4f}, 220);
    PlaceProp(parent, LostAnchor(), {-7.2f, 0, -15.4f}, 20, 0.8f);
    PlaceProp(parent, Palm(1), {-7.6f, 0, -4.6f}, 200);

    PlaceProp(parent, Palm(2), {9.4f, 0, -6}, 330);
    PlaceProp(parent, Fern(), {8.8f, 0, -5.2f});
    PlaceLantern(parent, {-1.4f, 0, -3.4f});

    // Measured from the islet's centre, so that lantern and palm move with it: the lantern lands
    // at x = -17, z = 35.8.
    PlaceLantern(parent, kIslet + Vec3(3, 0, -1.2f), 90);
    PlaceProp(parent, Palm(1), kIslet + Vec3(-2, 0, 3), 150);
}

}  // namespace tide::home
