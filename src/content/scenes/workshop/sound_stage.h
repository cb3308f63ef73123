#pragma once

#include "engine/math/math.h"

namespace tide {

/// A drum with a button that opens a window of every sound, tune and feedback. Takes 3 by 3 units around `center`.
void PlaceSoundStage(Vec3 center);

}  // namespace tide
