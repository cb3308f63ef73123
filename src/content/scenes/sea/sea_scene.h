#pragma once

#include "engine/scene/scenes.h"

namespace tide {

/// Open water among rocks, where two raiders' ships lie in wait.
Scene SeaScene();

}  // namespace tide
