#pragma once

#include "engine/math/color.h"
#include "engine/render/mesh.h"

namespace tide {

/// How many looks a defence tower goes through.
inline constexpr int kTowerBands = 3;

// Weapons are modelled about their pivot and point along +z.

MeshPtr BallistaMesh(Color trim);
MeshPtr BallistaBoltMesh();
MeshPtr MortarMesh();
MeshPtr TwinCannonMesh();

/// The stand of a raider turret; the weapon's pivot is `kTurretDeck` above the ground.
MeshPtr TurretStandMesh();
MeshPtr MortarPitMesh();
inline constexpr float kTurretDeck = 1.1f;
/// Charred beams on a scorched patch, about two units across.
MeshPtr WreckMesh();

/// Timber, then stone, then a gilded keep.
MeshPtr TowerMesh(int band);
/// The height of the weapon's pivot.
float TowerDeck(int band);

}  // namespace tide
