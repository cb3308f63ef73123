#pragma once

#include "engine/math/math.h"

namespace tide {

class GamePlayController;

/// A double of the hero to try armors on, a window of his statistics with buttons for what play never calls, a tree
/// that a button chops by the clip's event, and grass at his feet that the inventory switches.
void PlaceHeroCorner(GamePlayController& game, Vec3 center);

}  // namespace tide
