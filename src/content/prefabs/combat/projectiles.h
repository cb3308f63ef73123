#pragma once

#include "engine/scene/prefab.h"

namespace tide {

// The player's side. Whoever fires one sets its damage; see `BulletScript::Fire`.
Prefab PlayerArrowPrefab();
Prefab PlayerBulletPrefab();
Prefab SoldierBulletPrefab();
Prefab TowerBoltPrefab();
Prefab TowerShotPrefab();
Prefab BombPrefab();

// The raiders'. A musket ball is slow enough to step away from, and the turrets' shots are lobbed.
Prefab RaiderBulletPrefab();
Prefab SniperBulletPrefab();
Prefab TurretBoltPrefab();
Prefab MortarShellPrefab();

/// Lets shots pass through their own side and through loot, and spares crowds the cost of touching each other.
void SetUpCombatLayers();

}  // namespace tide
