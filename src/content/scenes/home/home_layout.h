#pragma once

#include <array>

#include "engine/math/shapes.h"

/// Where everything on the home island stands. North is +z, and up the screen; the numbers are the grid areas.
///
///         islet ==  4 portals   7 kiln
///        5 shops    3 square    6 mines
///        1 woods    0 bench     2 quarry
///           ship    beach       raiders
namespace tide::home {

inline constexpr float kSeaLevel = -0.9f;

/// Room for a building four units square, and for a pad in front of it on which the player pays or is served.
struct Site {
    Vec3 position;
    Vec3 zone;
    float heading = 180;  ///< Most face the camera.
};

/// A piece of land that is overgrown until its obstacles have been broken.
struct Area {
    Rect plot;                      ///< In x and z; the outer ones reach into the sea.
    std::array<Vec3, 3> obstacles;  ///< Each about two units across, on the edge toward land that opens earlier.

    Vec3 Gate() const { return obstacles[1]; }
};

inline constexpr std::array<Area, 8> kAreas{{
    {{{-8, 0}, {8, 13}}, {{{-2.4f, 0, 0}, {0, 0, 0}, {2.4f, 0, 0}}}},
    {{{-28, 0}, {-8, 13}}, {{{-8, 0, 1.8f}, {-8, 0, 4}, {-8, 0, 6.2f}}}},
    {{{8, 0}, {28, 13}}, {{{8, 0, 1.8f}, {8, 0, 4}, {8, 0, 6.2f}}}},
    {{{-8, 13}, {8, 28}}, {{{-2.2f, 0, 13}, {0, 0, 13}, {2.2f, 0, 13}}}},
    {{{-10, 28}, {8, 44}}, {{{-2.2f, 0, 28}, {0, 0, 28}, {2.2f, 0, 28}}}},
    {{{-28, 13}, {-8, 29}}, {{{-8, 0, 15.6f}, {-8, 0, 17.8f}, {-8, 0, 20}}}},
    {{{8, 13}, {28, 28}}, {{{8, 0, 15.6f}, {8, 0, 17.8f}, {8, 0, 20}}}},
    {{{8, 28}, {28, 44}}, {{{14.8f, 0, 28}, {17, 0, 28}, {19.2f, 0, 28}}}},
}};

// The beach.
inline constexpr Vec3 kStart{-6.2f, 0, -13.2f};
inline constexpr Vec3 kPlayerStand{-5.6f, 0, -13};
/// The ship, and then its wreck: about nine units long, bow to the north, drawn up against the sand.
inline constexpr Site kPlayerShip{{-10.8f, kSeaLevel, -10}, {-5.6f, 0, -10.5f}, 0};
/// The foot of a pier that runs south over the water.
inline constexpr Site kHarbor{{-3, 0, -20.5f}, {-3, 0, -18}};
inline constexpr std::array<Vec3, 3> kAppleTrees{{{-4.8f, 0, -4.2f}, {4, 0, -4.2f}, {7.2f, 0, -3.4f}}};
inline constexpr Vec3 kShelter{-5.3f, 0, -16};
inline constexpr Vec3 kHidingBush{-2.9f, 0, -7.2f};
inline constexpr std::array<Site, 2> kTowers{{{{6.8f, 0, -8.2f}, {3.8f, 0, -8.2f}}, {{5, 0, -17.6f}, {2, 0, -17.6f}}}};
inline constexpr Site kTrap{{5, 0, -13}, {2.2f, 0, -13}};
/// A trader's cart at the foot of the palms, served from the east.
inline constexpr Site kResourceStore{{-7.4f, 0, -7.4f}, {-5.3f, 0, -7.6f}, 90};

// The raiders sail up from the south, anchor east of the beach and leave the way they came.
inline constexpr Vec3 kEvilShip{19, kSeaLevel, -55};
inline constexpr Vec3 kEvilShipDestination{15.5f, kSeaLevel, -13};
inline constexpr Vec3 kEvilShipExit{8, kSeaLevel, -41};
inline constexpr Vec3 kLanding{8.2f, 0, -13};
/// Where they run to once ashore.
inline constexpr std::array<Vec3, 5> kLandingTargets{
    {{2, 0, -10.5f}, {3.2f, 0, -13}, {0.5f, 0, -12.5f}, {3.8f, 0, -11}, {1.8f, 0, -15}}};
inline constexpr std::array<Vec3, 3> kWaveSpawns{{kLanding, {8.2f, 0, -11}, {7.8f, 0, -15}}};

// Area 0.
inline constexpr Site kWorkbench{{-4.4f, 0, 9}, {-4.4f, 0, 6.2f}};
inline constexpr Site kTradeStore{{4.4f, 0, 9.4f}, {4.4f, 0, 6.2f}};

// Area 1.
inline constexpr std::array<Vec3, 6> kTrees{
    {{-14.6f, 0, 2.4f}, {-17.8f, 0, 3.4f}, {-21, 0, 2.9f}, {-20, 0, 6.2f}, {-22.6f, 0, 8}, {-20.8f, 0, 10.6f}}};
inline constexpr Site kLumberjack{{-16.6f, 0, 10.2f}, {-16.6f, 0, 7}};
inline constexpr Site kWarehouse{{-11.8f, 0, 10.2f}, {-11.8f, 0, 7}};

// Area 2.
inline constexpr std::array<Vec3, 4> kStoneMines{{{17.6f, 0, 3.4f}, {21, 0, 5}, {18, 0, 7.8f}, {21.2f, 0, 9.6f}}};
inline constexpr Site kArmyPost{{12.6f, 0, 10}, {12.6f, 0, 6.8f}};
inline constexpr Vec3 kArmyMuster{12.6f, 0, 3.2f};

// Area 3.
inline constexpr Vec3 kSquare{0, 0, 17.8f};
inline constexpr std::array<Vec3, 3> kSpiders{{{-2.2f, 0, 18}, {0, 0, 19.6f}, {2.2f, 0, 18}}};
inline constexpr std::array<Vec3, 2> kIronMines{{{3.4f, 0, 14.9f}, {5.8f, 0, 14.6f}}};
inline constexpr Site kSawmill{{-4.4f, 0, 24.4f}, {-4.4f, 0, 21.2f}};
inline constexpr Site kIronPress{{4.4f, 0, 24.4f}, {4.4f, 0, 21.2f}};

// Area 4.
inline constexpr Vec3 kDungeonApproach{-0.5f, 0, 32.5f};
inline constexpr Site kDungeonPortal{{-2.4f, 0, 38.6f}, {-2.4f, 0, 37}};
inline constexpr Site kTravelPortal{{3.8f, 0, 38}, {3.8f, 0, 36.4f}};
/// The middle of a span that runs west, with a unit of land under each end.
inline constexpr Site kBridge{{-11, 0, 34}, {-5.2f, 0, 32}, 270};
inline constexpr float kBridgeLength = 9;

// Area 5.
inline constexpr Site kArmorStore{{-11.8f, 0, 24}, {-11.8f, 0, 20.8f}};
inline constexpr Site kBatteryShop{{-17.2f, 0, 24}, {-17.2f, 0, 20.8f}};
inline constexpr Vec3 kBatteryCharger{-21.4f, 0, 23.2f};
/// The jetty where the shop's clients come and go.
inline constexpr Vec3 kClientJetty{-23, 0, 17.8f};

// Area 6.
inline constexpr std::array<Vec3, 3> kSulfurMines{{{18.6f, 0, 15}, {21.4f, 0, 17}, {20, 0, 20.2f}}};
inline constexpr std::array<Vec3, 2> kDeepIronMines{{{21.6f, 0, 23}, {19.8f, 0, 25.2f}}};
inline constexpr Site kIronMiner{{12.4f, 0, 24.2f}, {12.4f, 0, 21}};

// Area 7.
inline constexpr std::array<Vec3, 3> kCharcoalMines{{{20, 0, 32}, {19.6f, 0, 35.4f}, {16.8f, 0, 37}}};
inline constexpr Site kKiln{{12, 0, 36}, {12, 0, 32.8f}};

// Across the bridge.
inline constexpr Vec3 kIslet{-20, 0, 37};
inline constexpr std::array<Vec3, 2> kGoldMines{{{-19, 0, 38.6f}, {-22, 0, 36.6f}}};

}  // namespace tide::home
