#pragma once

#include "engine/math/math.h"

namespace tide {

class GamePlayController;

/// A double of the hero to try armors on, and a window of his statistics with buttons for what play never calls.
void PlaceHeroCorner(GamePlayController& game, Vec3 center);

}  // namespace tide
