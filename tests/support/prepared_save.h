#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tide {

/// A game some way in, past the tutorial, for a test or a scenario to start from.
///
///     PreparedSave{.resources = {{"Wood", 30}}, .worn = {"StoneAxe"}}.Write();
///     player.Launch();
struct PreparedSave {
    std::map<std::string, int> resources{};
    /// Item names. The starter club and shirt are owned too, and worn unless something here takes their place.
    std::vector<std::string> worn{};
    std::vector<std::string> carried{};
    int level = 1;  ///< The scrolls that came with its level-ups are unlocked.
    /// Experience points short of the next level; none starts the level afresh.
    std::optional<int> experienceShort{};
    /// Uses left to worn items before they break, by name; the others are new.
    std::map<std::string, int> durability{};
    int money = 0;
    int worldLevel = 0;
    bool waves = false;                  ///< Whether raiders come. The daily rewards open with them.
    std::string ship{};                  ///< The id of the equipped ship, if any.
    std::vector<std::string> cannons{};  ///< Fitted to it.
    std::vector<std::string> spareShips{};
    /// Grid areas that are open, and that are being cleared.
    std::vector<int> openAreas{}, activeAreas{};
    /// Names of buildings.
    std::vector<std::string> built{}, onSale{};
    /// The tutorial goes on at this task of its second chapter, instead of having ended.
    std::optional<int> tutorialTask{};
    std::string quest{};  ///< The id of the active one; without any, the chain is finished.

    /// Opens every area and builds everything.
    PreparedSave& WithFinishedIsland();

    /// Writes the files to the running engine's data folder; do so before the game is launched. Other records can be
    /// added with `SaveSystem::Save`.
    void Write() const;
};

}  // namespace tide
