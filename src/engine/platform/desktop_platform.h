#pragma once

#include <memory>
#include <string>

#include "engine/core/result.h"
#include "engine/platform/platform.h"

namespace tide {

struct DesktopOptions {
    std::string title;
    glm::ivec2 size{540, 960};  ///< Shrunk, keeping its shape, where the screen is smaller.
    std::filesystem::path dataFolder;
    bool localTime = false;  ///< Whether the device clock stands in for the network.
};

/// Opens a real window, with the mouse, touch and the keyboard. SIGINT and SIGTERM arrive as requests to quit.
Result<std::unique_ptr<Platform>> OpenDesktopPlatform(const DesktopOptions& options);

}  // namespace tide
