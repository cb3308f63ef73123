#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tide {

class GamePlayController;

/// The haul of a raid, which is the player's to keep only once he has cleared the island.
class CollectedAtScene : public Component {
public:
    int wood = 0;
    int iron = 0;
    int gold = 0;
    int ammo = 0;
    int moneyCount = 0;
    int bomb = 0;
    std::vector<Ref<Object>> counters;  ///< The rows of the display that show these.
    Ref<GamePlayController> gamePlayController;

    /// Counts one drop, whatever it holds. Goods without a counter add nothing.
    void Tally(std::string_view itemName);
    /// Neither saves nor clears the counters.
    void AddToMainResources();
    void DisableAllCounters();
    /// Gives a summary panel a frame in which to lay itself out.
    Routine Present(bool passed);
};

}  // namespace tide
