#pragma once

// What is thrown on the ground to be picked up. Each root has a rigid body, ready for `TossLoot` or `KickLoot`.

#include <string>

#include "engine/scene/prefab.h"

namespace tide {

/// Goods or gear that fly to a player who comes near. They go straight to his store or inventory, and count for quests.
Prefab PickupPrefab(std::string itemName, int amount = 1);
/// Loot with an `ItemScript`: it is tallied on an enemy island, doubled by a skill card, and taken by the lumberjack.
Prefab LootPrefab(std::string itemName, int count = 1);
/// Whoever drops it sets its `ItemScript::experience`.
Prefab ExperienceOrbPrefab();
/// Unlocks a tool: "Axe" or "PickAxe".
Prefab ToolUnlockPrefab(std::string toolName);
/// Only the model of an item, named like it, to fly between hands and machines.
Prefab GoodsPrefab(std::string itemName);

/// Falling drops land on nothing but the ground, and landed ones are in nobody's way.
void SetUpDropLayers();

}  // namespace tide
