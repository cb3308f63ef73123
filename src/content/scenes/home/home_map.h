#pragma once

#include "content/art/terrain/island.h"

namespace tide::home {

/// The island's coast, beaches and paths, drawn around the places of home_layout.h.
IslandPlan Map();

}  // namespace tide::home
