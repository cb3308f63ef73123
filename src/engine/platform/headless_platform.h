#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/audio/recording_audio.h"
#include "engine/core/result.h"
#include "engine/net/local_time_network.h"
#include "engine/platform/platform.h"

namespace tide {

/// A clock that never waits: sleeping moves it forward.
class SimulatedClock : public Clock {
public:
    double Seconds() const override { return seconds_; }
    std::chrono::system_clock::time_point UtcNow() const override;
    void SleepUntil(double seconds) override { seconds_ = std::max(seconds_, seconds); }

    /// Moves the date without any play time passing, as when the device lies in a drawer.
    void SkipDate(std::chrono::seconds span) { startDate_ += span; }

private:
    double seconds_ = 0;
    std::chrono::system_clock::time_point startDate_ =
        std::chrono::sys_days(std::chrono::year(2030) / 6 / 1) + std::chrono::hours(9);
};

/// A screen that nobody sees. It can draw only after `EnableDrawing`.
class OffscreenDisplay : public Display {
public:
    OffscreenDisplay();
    ~OffscreenDisplay() override;

    /// Call before the engine starts.
    Status EnableDrawing();
    void Resize(glm::ivec2 size);

    glm::ivec2 Size() const override { return size_; }
    bool CanDraw() const override { return context_ != nullptr; }
    /// Shows nobody anything; what was drawn stays, to be read.
    void Present() override;

    /// Told whenever the display would show its picture.
    std::function<void()> onPresent;

private:
    struct Context;

    glm::ivec2 size_{540, 960};
    std::unique_ptr<Context> context_;
};

/// A device for tests and the autoplayer: simulated time, and input from a queue. It may outlive several engines.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

    std::string language = "en";
    int vibrations = 0;

    void Send(const InputEvent& event) { events_.push_back(event); }

    OffscreenDisplay& GetDisplay() override { return display_; }
    SimulatedClock& GetClock() override { return clock_; }
    RecordingAudio& GetAudio() override { return audio_; }
    LocalTimeNetwork& GetNetwork() override { return network_; }
    std::vector<InputEvent> PollEvents() override { return std::exchange(events_, {}); }
    void Vibrate(float /*strength*/, float /*seconds*/) override { ++vibrations; }
    std::string Language() const override { return language; }
    std::filesystem::path DataFolder() const override { return dataFolder_; }

private:
    std::filesystem::path dataFolder_;
    OffscreenDisplay display_;
    SimulatedClock clock_;
    RecordingAudio audio_;
    LocalTimeNetwork network_{clock_};
    std::vector<InputEvent> events_;
};

}  // namespace tide
