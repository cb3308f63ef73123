#pragma once

#include "engine/math/math.h"

namespace tide {

/// The parts of the island's economy that have no place in play: a second stall of the resource store, whose window
/// also opens at a tap, the whole-price trade popup, the older buy zones, the cell markers, an obstacle outside any
/// area and a table that money is laid on. They take about 9 by 17 units.
void PlaceOldMarket(Vec3 site);

}  // namespace tide
