/*
 * Checks how a launch deals with faulty designer data: most faults must stop it with an error that
 * names the file. Each case runs a new engine on a temporary copy of the data folder, spoilt in
 * one way, so the real assets stay as they are. Cases that need only the launch's status go
 * through LaunchOnCopy, while the last test keeps its engine to run the game further.
 */
#include <filesystem>
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/launch.h"
#include "engine/platform/platform.h"
#include "engine/scene/find.h"
#include "engine/storage/designed_data.h"
#include "engine/storage/files.h"
#include "game/core/controller/game_play_controller.h"
#include "game/quests/daily/daily_reward_manager.h"
#include "tests/support/prepared_save.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// Has the running engine read a copy of the designer data that `spoil` has had its way with.
void UseCopy(const TempFolder& copy, const std::function<void(const Path& folder)>& spoil) {
    fs::copy(Platform::AssetFolder() / "data", copy.Path());
    spoil(copy.Path());
    // The launch has to read the copy, so this must be set before LaunchGame is called.
    DesignedDataFolder() = copy.Path();
}

Status LaunchOnCopy(const std::function<void(const Path& folder)>& spoil) {
    const TestEngine engine;
    const TempFolder copy;
    UseCopy(copy, spoil);
    return LaunchGame();
}

TEST(DesignerData, ALaunchStopsOnAMissingOrDamagedFileAndNamesIt) {
    // An unspoilt copy must launch first, or the failures below would prove nothing about the
    // spoiling.
    ASSERT_TRUE(LaunchOnCopy([](const Path&) {}));
    const std::pair<const char*, void (*)(const Path&)> spoilings[] = {
        {"missing", [](const Path& file) { fs::remove(file); }},
        {"cut short",
         [](const Path& file) {
             const std::string text = *ReadFile(file);
             ASSERT_TRUE(WriteFile(file, text.substr(0, text.size() / 2)));
         }},
    };
    // Goes through the folder itself and not a list of names, so a new data file is covered as
    // soon as it is added. Every file is spoilt in both ways, each time in a fresh copy.
    for (const fs::directory_entry& entry : fs::directory_iterator(Platform::AssetFolder() / "data")) {
        const std::string name = entry.path().filename().string();
        for (const auto& [how, spoil] : spoilings) {
            const Status launched = LaunchOnCopy([&](const Path& folder) { spoil(folder / name); });
            ASSERT_FALSE(launched) << name << " " << how;
            EXPECT_THAT(launched.Error(), HasSubstr(name)) << how;
            EXPECT_THAT(launched.Error(), Not(HasSubstr("\n"))) << name << " " << how;
        }
    }
}

TEST(DesignerData, ALaunchStopsOnATutorialWithoutAnEntryForEveryTask) {
    // The last entry is the one that a save at the last task shows.
    const Status launched = LaunchOnCopy([](const Path& folder) {
        std::string text = *ReadFile(folder / "tutorial.json");
        // Cuts the text where the last entry begins. The next line drops the comma before it and
        // closes the array, so [a,b] becomes [a, then [a]. That leaves the 35 entries that the
        // message must count.
        text.erase(text.rfind("{\"tutorialTask\""));
        ASSERT_TRUE(WriteFile(folder / "tutorial.json", text.substr(0, text.rfind(',')) + "]"));
    });
    ASSERT_FALSE(launched);
    EXPECT_THAT(launched.Error(), HasSubstr("tutorial.json: 35 entries"));
}

TEST(DesignerData, ALaunchStopsOnACalendarWhoseDaysDoNotRunFromOneWithoutAGap) {
    // The calendar has a cell for each reward, and each reward takes the cell of its day.
    for (const std::string_view last : {R"("day": 8)", R"("day": 6)", R"("day": 0)"}) {
        const Status launched = LaunchOnCopy([last](const Path& folder) {
            std::string text = *ReadFile(folder / "daily_rewards.json");
            // The text replaced is 8 characters long. In place of the last 7, an 8 leaves a gap, a
            // 6 repeats the day before, and a 0 breaks the run from one.
            text.replace(text.rfind(R"("day": 7)"), 8, last);
            ASSERT_TRUE(WriteFile(folder / "daily_rewards.json", text));
        });
        ASSERT_FALSE(launched) << last;
        EXPECT_THAT(launched.Error(), HasSubstr("daily_rewards.json")) << last;
    }
}

TEST(DesignerData, ALaunchStopsWhenNoServerIsNamedForTheTime) {
    // Without one, every trip would be refused as if the device were offline.
    for (const char* hosts : {R"({"timeEndpoints": [], "timeService": "https://time.test"})",
                              R"({"timeEndpoints": ["https://a.test"], "timeService": ""})"}) {
        // Each case leaves one of the two settings empty and fills the other, so either gap alone
        // has to stop the launch.
        const Status launched =
            LaunchOnCopy([hosts](const Path& folder) { ASSERT_TRUE(WriteFile(folder / "network.json", hosts)); });
        ASSERT_FALSE(launched) << hosts;
        EXPECT_THAT(launched.Error(), HasSubstr("network.json")) << hosts;
    }
}

TEST(DesignerData, ACalendarWithoutDaysIsLoggedAndLeftOut) {
    TestEngine engine;
    const TempFolder copy;
    // An empty list is valid JSON and, unlike days out of order, must not stop the launch.
    UseCopy(copy, [](const Path& folder) { ASSERT_TRUE(WriteFile(folder / "daily_rewards.json", "[]")); });
    PreparedSave{}.Write();
    ASSERT_TRUE(LaunchGame());
    // Without this wait, the check for an absent manager could pass merely because the game had
    // not been set up yet.
    ASSERT_TRUE(engine.RunUntil([] { return GamePlayController::Find(); }));
    EXPECT_TRUE(engine.Logged("daily_rewards.json holds no day"));
    EXPECT_FALSE(FindFirst<DailyRewardManager>(Among::All));
}

}  // namespace
}  // namespace tide
