#pragma once

#include <string_view>

#include "game/core/data/enums.h"

namespace tide {

class Autoplayer;

/// How much of a resource the player has.
int Owned(std::string_view resource);

/// Works the nearest nodes of that kind until the player has `total` of what they give, waiting for them to grow back
/// if need be. The right tool must be worn.
void Gather(Autoplayer& player, ResourceType kind, int total, float timeout = 240);
/// Walks over all loot and orbs that lie within `range` of where the hero starts, and can be reached.
void CollectDrops(Autoplayer& player, float range = 12);

}  // namespace tide
