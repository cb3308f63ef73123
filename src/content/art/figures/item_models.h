#pragma once

#include <string_view>
#include <vector>

#include "engine/render/mesh.h"

namespace tide {

/// Any item as it lies in the world or flies between hands: centred on the origin, about 0.6 units across, and gear
/// a little larger. Besides the items there are "Cash", "Battery", "EmptyBattery" and "Scroll". Letter case is
/// ignored; an unknown name gives a sack and a warning.
MeshPtr ItemMesh(std::string_view itemName);

/// A weapon or tool with its grip at the origin. Blades and hafts run up with the edge forward; barrels run forward.
/// Empty for any other item.
MeshPtr HeldMesh(std::string_view itemName);
/// The mouths of a gun's barrels, in the space of its held mesh.
std::vector<Vec3> MuzzlesOf(std::string_view itemName);

enum class ProjectileLook { Arrow, Bullet, EnemyBullet, ThrownAxe, Bomb };
/// Centred on the origin, flying forward.
MeshPtr ProjectileMesh(ProjectileLook look);

}  // namespace tide
