/*
 * Runs an engine on a headless device and advances it only when a test asks, frame by frame. The
 * constructor prepares drawing and sound on the device before `Restart` creates the engine. Each
 * new engine is subscribed to again, while the collected lines and errors carry over until
 * `ClearLog`.
 */
#include "tests/support/test_engine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/audio/mixer_audio.h"
#include "engine/core/time.h"

namespace tide {
namespace {

constexpr int kLinesKept = 5000;

// At a target of 60 frames a second, 0.1 seconds are 6 frames; less than half a frame rounds to
// none.
int FramesIn(float seconds) {
    return RoundToInt(seconds * static_cast<float>(Time::TargetFrameRate()));
}

}  // namespace

TestEngine::TestEngine(TestEngineOptions options)
    : options_(std::move(options)), platform_(options_.dataFolder.empty() ? folder_.Path() : options_.dataFolder) {
    if (options_.draws) {
        if (const Status enabled = platform_.GetDisplay().EnableDrawing(); !enabled) {
            throw std::runtime_error(enabled.Error());
        }
    }
    if (options_.sounds) platform_.GetAudio().PassOnTo(OpenMixerAudio(Platform::AssetFolder() / "sounds", "dummy"));
    Restart();
}

void TestEngine::Restart() {
    // `emplace` destroys the old engine before it builds the new one. The seed goes up by one each
    // time, so a restart does not repeat the previous run's.
    engine_.emplace(platform_, EngineOptions{.seed = options_.seed++, .verbose = options_.verbose});
    Log::OnLine().Subscribe(this, &TestEngine::Remember);
}

void TestEngine::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Engine::Current().Advance();
}

void TestEngine::RunSeconds(float seconds) {
    RunFrames(FramesIn(seconds));
}

bool TestEngine::RunUntil(const std::function<bool()>& condition, float timeout) {
    // The condition is checked before the first frame and again after the last, so one that
    // already holds costs no frames.
    for (int left = FramesIn(timeout); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

void TestEngine::Draw() {
    Engine::Current().Draw();
}

int TestEngine::TimesLogged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines_, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

void TestEngine::ClearLog() {
    lines_.clear();
    errors_.clear();
}

void TestEngine::Remember(LogLevel level, std::string_view line) {
    // At 10000 lines the older 5000 go at once, which spares shifting the list for every new line.
    // Errors are not trimmed.
    if (std::ssize(lines_) == 2L * kLinesKept) lines_.erase(lines_.begin(), lines_.begin() + kLinesKept);
    lines_.emplace_back(line);
    if (level == LogLevel::Error) errors_.emplace_back(line);
}

}  // namespace tide
