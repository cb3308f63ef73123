#pragma once

// The village's buildings as they stand once built. Each fills a root that stands at its site, unturned, with its
// pads toward the camera.

#include "content/art/village/village_models.h"
#include "engine/scene/prefab.h"

namespace tide {

struct Building_Scriptable;

namespace village {

void BuildWorkbench(Object& root, Building_Scriptable& building);
void BuildSawmill(Object& root, Building_Scriptable& building);
void BuildIronPress(Object& root, Building_Scriptable& building);
void BuildIronMiner(Object& root);
void BuildKiln(Object& root);

void BuildTradeStore(Object& root);
void BuildArmorStore(Object& root);
/// The root is the warehouse; the other two places are in the world.
void BuildLumberCamp(Object& root, Vec3 hutPlace, Vec3 treePlace);
/// The other two places are in the world.
void BuildBatteryShop(Object& root, Vec3 chargerPlace, Vec3 jettyPlace);

/// The root is the foot of the pier, and the pad is behind it.
void BuildHarbor(Object& root, Vec3 padPlace);
void BuildBridge(Object& root, float length);
/// These two have their waterline at the root.
void BuildMooredShip(Object& root);
void BuildWreck(Object& root);

/// An obstacle of a grid area, which takes a hit for each of `drops` and throws those goods in order.
Prefab ObstaclePrefab(ObstacleKind kind, std::vector<std::string> drops);

}  // namespace village
}  // namespace tide
