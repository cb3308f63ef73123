/*
 * Reaches the platform through the running engine, and finds the assets beside the executable
 * through Linux's /proc link.
 */
#include "engine/platform/platform.h"

#include "engine/engine.h"

namespace tide {

Platform& Platform::Current() {
    return Engine::Current().GetPlatform();
}

std::filesystem::path Platform::AssetFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

}  // namespace tide
