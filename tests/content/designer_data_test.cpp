#include <filesystem>
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/launch.h"
#include "engine/platform/platform.h"
#include "engine/storage/designed_data.h"
#include "engine/storage/files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// Launches on a copy of the designer data that `spoil` has had its way with.
Status LaunchOnCopy(const std::function<void(const Path& folder)>& spoil) {
    const TestEngine engine;
    const TempFolder copy;
    fs::copy(Platform::AssetFolder() / "data", copy.Path());
    spoil(copy.Path());
    DesignedDataFolder() = copy.Path();
    return LaunchGame();
}

TEST(DesignerData, ALaunchStopsOnAMissingOrDamagedFileAndNamesIt) {
    ASSERT_TRUE(LaunchOnCopy([](const Path&) {}));
    const std::pair<const char*, void (*)(const Path&)> spoilings[] = {
        {"missing", [](const Path& file) { fs::remove(file); }},
        {"cut short",
         [](const Path& file) {
             const std::string text = *ReadFile(file);
             ASSERT_TRUE(WriteFile(file, text.substr(0, text.size() / 2)));
         }},
    };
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

}  // namespace
}  // namespace tide
