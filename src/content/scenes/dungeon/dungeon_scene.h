#pragma once

#include "engine/scene/scenes.h"

namespace tide {

/// The spiders' crypt. Its first rooms suit a club; the boss at its end wants better.
Scene DungeonScene();

}  // namespace tide
