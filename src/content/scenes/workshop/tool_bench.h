#pragma once

#include "engine/math/math.h"

namespace tide {

class GamePlayController;

/// The developer tools at work, with a button that opens their window. Takes 5 by 4 units around `center`.
void PlaceToolBench(GamePlayController& game, Vec3 center);

}  // namespace tide
