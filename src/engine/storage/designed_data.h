#pragma once

#include "engine/storage/files.h"

namespace tide {

/// Where `LoadData` reads designer data from: "data" among the assets, unless a test has put it elsewhere.
Path& DesignedDataFolder();

}  // namespace tide
