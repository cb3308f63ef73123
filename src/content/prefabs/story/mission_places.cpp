/*
 * Names the points that quests refer to and puts an object for each into the scene. `kPlaces` is
 * the one table behind it all: `ListMissionPoints` registers the object names, and the other
 * functions create objects under those same names, at home or below ground. What ties them
 * together is `ObjectNameOf`, so no name should be put together anywhere else.
 */
#include "content/prefabs/story/mission_places.h"

#include <string>
#include <string_view>

#include "content/scenes/home/home_layout.h"
#include "engine/scene/object.h"
#include "game/quests/guidance/mission_points.h"

namespace tide {
namespace {

using namespace home;

struct MissionPlace {
    std::string_view pointID;
    Vec3 atHome;
    bool spawnsEnemies = false;  ///< So it must be in no other scene.
};

// Named because `MarkLair` and `MarkWayHome` have to agree with the table on it.
constexpr std::string_view kLair = "Lair";

constexpr MissionPlace kPlaces[] = {
    {"WorkBench", kWorkbench.zone},
    {"Sawmill", kSawmill.zone},
    {"IronPress", kIronPress.zone},
    {"IronMiner", kIronMiner.zone},
    {"Kiln", kKiln.zone},
    {"TradeStore", kTradeStore.zone},
    {"Lumberjack", kWarehouse.zone},
    {"BatteryShop", kBatteryShop.zone},
    {"ArmorStore", kArmorStore.zone},
    {"ArmyPost", kArmyPost.zone},
    {"FirstTower", kTowers[0].zone},
    {"SecondTower", kTowers[1].zone},
    {"Bridge", kBridge.zone},
    {"Wreck", kPlayerShip.zone},
    {"Harbor", kHarbor.zone},
    {"AppleTree", kAppleTrees[1]},
    {"IronOre", kIronMines[0]},
    {"SulfurOre", kSulfurMines[0]},
    {"GoldOre", kGoldMines[0]},
    {"Area5", kAreas[5].obstacles[1]},
    {"Area6", kAreas[6].obstacles[1]},
    {"Area7", kAreas[7].obstacles[1]},
    {"Raid", kTravelPortal.zone},
    {kLair, kDungeonPortal.zone},
    {"Landing", kLandingTargets[2], true},
    {"WestShore", {-16, 0, 17.5f}, true},
    {"BlackHills", {15, 0, 39.5f}, true},
};

std::string ObjectNameOf(std::string_view pointID) {
    // "Harbor" becomes "Point_Harbor".
    return "Point_" + std::string(pointID);
}

}  // namespace

void ListMissionPoints(MissionPointsRegistry& registry) {
    for (const MissionPlace& place : kPlaces) {
        registry.missionPoints.push_back({std::string(place.pointID), ObjectNameOf(place.pointID)});
    }
}

void PlaceHomeMissionPoints() {
    Object& root = Object::Create("MissionPoints");
    for (const MissionPlace& place : kPlaces) root.AddChild(ObjectNameOf(place.pointID), place.atHome);
}

void MarkLair(Object& boss) {
    boss.AddChild(ObjectNameOf(kLair), kUp * 2.5f);
}

void MarkWayHome(Object& portal) {
    for (const MissionPlace& place : kPlaces) {
        // The lair is left out because `MarkLair` puts that point on the boss, and a second object
        // of the same name would make it ambiguous. The other points all sit at the portal's own
        // origin.
        if (!place.spawnsEnemies && place.pointID != kLair) portal.AddChild(ObjectNameOf(place.pointID));
    }
}

}  // namespace tide
