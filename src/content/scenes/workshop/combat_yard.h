#pragma once

#include "engine/math/math.h"

namespace tide {

/// From west to east: the player's defences and things to break, a raider camp, and the two kinds of boss.
/// Takes 44 by 26 units around `center`.
void PlaceCombatYard(Vec3 center);

}  // namespace tide
