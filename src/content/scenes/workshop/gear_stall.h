#pragma once

#include "engine/math/math.h"

namespace tide {

class GamePlayController;

/// An inventory window that shows a stock of its own, a second one of the player's bag with the commands that no
/// button of play calls, and the key that lists the player's items.
void PlaceGearStall(GamePlayController& game, Vec3 center);

}  // namespace tide
