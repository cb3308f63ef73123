#pragma once

// What grows on an island for the player to use. Each wants about three units to itself.

#include "engine/scene/prefab.h"
#include "game/core/data/enums.h"

namespace tide {

/// Gives four blows of wood to an axe. Without `loot`, it throws pickups for the player.
Prefab TreePrefab(Prefab loot = {});
/// Gives five apples to any melee weapon. Leave it unturned, so that they face the camera.
Prefab AppleTreePrefab();
/// Gives four blows to a pickaxe: of `Stone`, `Iron`, `Sulfur`, `Charcoal` or `Gold`.
Prefab MinePrefab(ResourceType ore);
/// Enemies overlook a player who stands in it.
Prefab HidingBushPrefab();

}  // namespace tide
