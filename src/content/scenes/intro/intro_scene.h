#pragma once

#include "engine/scene/scenes.h"

namespace tide {

/// How the hero came to be a castaway: his bombing run, and its end in the sea. It leads to the home island.
Scene IntroScene();

}  // namespace tide
