#pragma once

#include "engine/scene/scenes.h"

namespace tide {

/// The title, shown for as long as the home island takes to build.
Scene BootScene();

}  // namespace tide
