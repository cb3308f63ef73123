#pragma once

#include <string_view>

#include "engine/core/result.h"
#include "engine/math/math.h"

namespace tide {

/// Tells the running engine about the game and has it open `scene`, or the first scene when none is named. Fails
/// without opening any when a file of designer data is missing or faulty.
Status LaunchGame(std::string_view scene = {});

/// Reads a size such as "540x960".
Result<glm::ivec2> ParseScreenSize(std::string_view text);

}  // namespace tide
