#pragma once

#include "engine/render/mesh.h"

namespace tide {

/// Length of one piece of palisade, along x.
inline constexpr float kPalisadeLength = 3;
MeshPtr PalisadeMesh();
/// Debris, each modelled about its middle.
MeshPtr LogMesh();
MeshPtr PlankMesh();

/// Buildings; their doors look toward -z, where the camera is.
MeshPtr RaiderTentMesh();
MeshPtr StrongholdMesh();
MeshPtr ArmyPostMesh();

MeshPtr LootCrateMesh();
MeshPtr BarrelMesh();
MeshPtr BrokenBarrelMesh();
MeshPtr UrnMesh();
MeshPtr UrnShardsMesh();
MeshPtr EggSacMesh();
MeshPtr BurstEggSacMesh();

/// A floor plate, and the spikes that rise through it from below y = 0.
MeshPtr SpikePlateMesh();
MeshPtr SpikesMesh();
/// A snare's pan, and one of its jaws, which lies open toward +x and is hinged on the z axis.
MeshPtr SnarePanMesh();
MeshPtr SnareJawMesh();

}  // namespace tide
