#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/headless_platform.h"
#include "tests/support/temp_folder.h"

namespace tide {

struct TestEngineOptions {
    std::filesystem::path dataFolder{};  ///< A temporary one when empty.
    std::uint64_t seed = 1;
    bool draws = false;
    /// Sends sound through the real mixer too, on SDL's silent driver, so that playing it costs what it would.
    bool sounds = false;
    bool verbose = false;
};

/// A headless engine on a device of its own, with no scene loaded, that remembers what was logged.
class TestEngine : public Tracked {
public:
    explicit TestEngine(TestEngineOptions options = {});

    HeadlessPlatform& Device() { return platform_; }
    std::filesystem::path DataFolder() const { return platform_.DataFolder(); }

    bool IsRunning() const { return engine_.has_value(); }
    /// Quits cleanly, if it is running; the device and its files stay.
    void Quit() { engine_.reset(); }
    /// Quits, then starts a new, empty engine on the same device.
    void Restart();

    void RunFrames(int count = 1);
    /// In real time, which is game time unless the time scale was changed.
    void RunSeconds(float seconds);
    /// Whether `condition` came true within `timeout` seconds.
    bool RunUntil(const std::function<bool()>& condition, float timeout = 10);
    /// Draws the state that the last frame left, as the game does.
    void Draw();

    /// Whether one of the latest few thousand lines contains `text`.
    bool Logged(std::string_view text) const { return TimesLogged(text) > 0; }
    /// How many of them do.
    int TimesLogged(std::string_view text) const;
    const std::vector<std::string>& Errors() const { return errors_; }
    void ClearLog();

private:
    void Remember(LogLevel level, std::string_view line);

    TestEngineOptions options_;
    TempFolder folder_;
    HeadlessPlatform platform_;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    std::optional<Engine> engine_;
};

}  // namespace tide
