/*
 * Keeps the designer data folder in shared state and returns it by reference, so an assignment
 * redirects later callers.
 */
#include "engine/storage/designed_data.h"

#include "engine/core/statics.h"
#include "engine/platform/platform.h"

namespace tide {
namespace {

struct DesignedData {
    Path folder = Platform::AssetFolder() / "data";
};

}  // namespace

Path& DesignedDataFolder() {
    return Static<DesignedData>().folder;
}

}  // namespace tide
