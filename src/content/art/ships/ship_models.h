#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace tide {

enum class ShipLook { Gull, Petrel, Albatross, Cutter, Flagship };

/// A sailing ship with its waterline at the origin and its bow forward.
struct ShipModel {
    MeshPtr mesh;
    float length = 0;
    float beam = 0;
    /// On the deck, starboard and port by turns, from amidships outward.
    std::vector<Vec3> gunPorts;
};

ShipModel ModelShip(ShipLook look);
/// The same ship without its rigging.
MeshPtr BareHullMesh(ShipLook look);

enum class CannonLook { Iron, Swivel, Heavy };

/// A cannon in two parts: the barrel lies along z with its trunnions at the origin.
struct CannonModel {
    MeshPtr carriage;
    MeshPtr barrel;
    float trunnionHeight = 0;
    float muzzleReach = 0;
};

CannonModel ModelCannon(CannonLook look);
MeshPtr CannonballMesh();

}  // namespace tide
