#pragma once

#include <filesystem>

#include "engine/core/result.h"

namespace tide {

/// Makes `folder`, or the user's standard one when it is empty, and checks that files can be written there.
Result<std::filesystem::path> PrepareDataFolder(std::filesystem::path folder);

}  // namespace tide
