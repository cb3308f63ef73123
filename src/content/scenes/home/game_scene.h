#pragma once

#include "engine/scene/scenes.h"

namespace tide {

/// The home island.
Scene GameScene();

}  // namespace tide
