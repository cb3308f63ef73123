#pragma once

#include "engine/core/result.h"

namespace tide {

/// Reads every file of assets/data as the game will, and fails with the first fault found, naming its file. The game
/// is not to be started on data that fails.
Status ReadDesignerData();

}  // namespace tide
