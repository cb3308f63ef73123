#pragma once

// Work on the home island. Buildings go by their names in buildings.json.

#include <string_view>

namespace tide {

class Autoplayer;
class Object;
struct Building_Scriptable;

Building_Scriptable& BuildingNamed(std::string_view name);
/// The building as it stands on the island.
Object& SiteOf(std::string_view name);

/// Breaks the obstacles of an area that is being cleared, and picks up what they throw.
void ClearArea(Autoplayer& player, int index);
/// Stands in the buy zone of a building that is on sale, until it is built or he has nothing more that it needs.
void PayFor(Autoplayer& player, std::string_view name);
/// Raises a building by a level; he must have the goods.
void UpgradeBuilding(Autoplayer& player, std::string_view name);
/// Steps on the pad of a station, and returns once its window is open.
void OpenStation(Autoplayer& player, std::string_view name);

/// Works the sawmill, the press, the kiln or the miner until he has `total` of its product. He must have the goods
/// that it takes, and for the kiln one more.
void Produce(Autoplayer& player, std::string_view name, int total, float timeout = 240);
/// These two wait until there is something to take.
void CollectWarehouse(Autoplayer& player);
void CollectShopMoney(Autoplayer& player);

}  // namespace tide
