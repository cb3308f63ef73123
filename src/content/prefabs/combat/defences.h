#pragma once

#include "engine/core/result.h"
#include "engine/scene/prefab.h"

namespace tide {

class GamePlayController;

/// Entry `index` of towers.json, 2.4 units across, with the spot for upgrading it on its -z side.
Prefab DefenceTowerPrefab(int index);
/// A tent, 4.5 by 3, with the spot that opens the squad's upgrades on its -z side. The squad can be called once one
/// has stood on the island.
Prefab ArmyPostPrefab();
Prefab SoldierPrefab();
/// Sails in along its forward axis and rides at anchor.
Prefab WaveShipPrefab();

/// Gives the controller the squad, the waves and the tower panel, each with its records and windows.
void AddDefences(GamePlayController& game);

/// Reads the numbers of enemies, towers, waves and the squad, and keeps nothing of them: the first fault, if any.
Status CheckCombatData();

}  // namespace tide
