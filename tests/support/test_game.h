#pragma once

#include <string>
#include <string_view>

#include "game/core/controller/game_play_controller.h"
#include "game/core/data/item_instance.h"
#include "tests/support/prepared_save.h"
#include "tests/support/test_engine.h"

namespace tide {

/// The real game, headless, on a temporary folder. `game->` reaches its controller.
///
///     TestGame game(PreparedSave{.resources = {{"Apple", 3}}});
///     game->AddHealth("apple", 15);
class TestGame : public TestEngine {
public:
    /// With an empty data folder, and nothing launched yet.
    explicit TestGame(TestEngineOptions options = {}) : TestEngine(std::move(options)) {}
    /// Already on the home island.
    explicit TestGame(const PreparedSave& save, TestEngineOptions options = {});

    GamePlayController* operator->() const { return GamePlayController::Find(); }

    /// Quits if it is running, starts through the title, and returns on the home island with the title gone.
    void Launch();
    /// Plays until the trip that was started has ended and the loading window has closed; throws if it does not.
    void FinishTrip();
    /// Raids an enemy island and comes home again, each trip played to its end.
    void RaidAndReturn();

    /// The first owned item with that name, or none.
    ItemPtr Owned(std::string_view itemName) const;
    /// A file's path in the save folder, and its text, which is empty when there is no such file.
    std::filesystem::path SavePath(std::string_view fileName) const { return DataFolder() / "Saves" / fileName; }
    std::string SavedText(std::string_view fileName) const;
    /// Quits first, so that the game does not write over it.
    void OverwriteSave(std::string_view fileName, std::string_view text);
};

}  // namespace tide
