#pragma once

#include <string>

#include "engine/ui/sprite.h"

namespace tide {

/// One line of the reward panel.
struct GeneratedReward {
    std::string itemName;
    Sprite icon;
    int amount = 0;
};

}  // namespace tide
