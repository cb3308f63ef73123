#pragma once

// Everything hostile that stands still. `strength` is as in `FoeOptions`. All but the traps are tagged "Enemy", block
// the way until they are destroyed, and are hacked at by a player who stands beside them. Fronts look toward -z.

#include <vector>

#include "engine/scene/prefab.h"

namespace tide {

/// Three units along x. It also blocks sight.
Prefab WallPrefab(float strength = 1);
/// A tent, 3 by 3, that counts toward entry `islandIndex` of the destroyed bases.
Prefab RaiderBasePrefab(float strength = 1, int islandIndex = 0);
/// The main base, 4 by 4, which blows up.
Prefab StrongholdPrefab(float strength = 1);
/// Without `loot`, it holds two to four of the goods that count on an enemy island.
Prefab LootCratePrefab(float strength = 1, std::vector<Prefab> loot = {});

enum class Breakable { Barrel, Urn, EggSac };
Prefab BreakablePrefab(Breakable kind);

/// Two units across. Both lob their shots up to eight units, and so hit only one who stands still.
Prefab BallistaTurretPrefab(float strength = 1);
Prefab MortarTurretPrefab(float strength = 1);

/// These hurt the player and enemies alike: the spikes every second, the snare once.
Prefab SpikeTrapPrefab(int damage = 8);
Prefab SnareTrapPrefab(int damage = 15);

}  // namespace tide
