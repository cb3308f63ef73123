#pragma once

#include "engine/math/math.h"

namespace tide {

/// The parts of the island's economy that have no place in play: the resource store, the older buy zones, the cell
/// markers and an obstacle outside any area. They take about 9 by 14 units.
void PlaceOldMarket(Vec3 site);

}  // namespace tide
