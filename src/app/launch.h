#pragma once

#include <string_view>

#include "engine/core/result.h"

namespace tide {

/// Tells the running engine about the game and has it open `scene`, or the first scene when none is named.
Status LaunchGame(std::string_view scene = {});

}  // namespace tide
