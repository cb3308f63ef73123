#pragma once

#include "engine/scene/scenes.h"

namespace tide {

/// For developers: each engine service, and each component that has no place in play, at work on one island.
Scene WorkshopScene();

}  // namespace tide
