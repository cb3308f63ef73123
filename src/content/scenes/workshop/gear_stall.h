#pragma once

#include "engine/math/math.h"

namespace tide {

class GamePlayController;

/// An inventory window that shows a stock of its own, and the key that lists the player's items.
void PlaceGearStall(GamePlayController& game, Vec3 center);

}  // namespace tide
