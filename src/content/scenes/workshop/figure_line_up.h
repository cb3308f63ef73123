#pragma once

#include "engine/math/math.h"

namespace tide {

/// Every figure going through its moves, behind a spread of every item. Takes 12 by 10 units around `center`.
void PlaceFigureLineUp(Vec3 center);

}  // namespace tide
