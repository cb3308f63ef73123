/*
 * Joins the SDL window, the device's clocks, networking, sound and rumble into one platform.
 * Opening it opens the window first and then tries the rumble, whose absence is no failure. Sound
 * waits until it is asked for. The parts share SDL, which the window starts and shuts down, so the
 * order in which members are declared matters.
 */
#include "engine/platform/desktop_platform.h"

#include <thread>

#include <SDL.h>

#include "engine/audio/mixer_audio.h"
#include "engine/net/curl_network.h"
#include "engine/net/local_time_network.h"
#include "engine/platform/desktop_window.h"

namespace tide {
namespace {

class DeviceClock : public Clock {
public:
    // Steady time keeps play even when the user or the system changes the date; only `UtcNow`
    // follows such changes.
    double Seconds() const override { return std::chrono::duration<double>(Steady::now() - start_).count(); }
    std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::now(); }
    void SleepUntil(double seconds) override {
        // Takes the same scale as `Seconds`, and a moment already past returns at once.
        std::this_thread::sleep_until(start_ + std::chrono::duration<double>(seconds));
    }

private:
    using Steady = std::chrono::steady_clock;
    Steady::time_point start_ = Steady::now();
};

SDL_Haptic* OpenRumble() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() <= 0) return nullptr;
    SDL_Haptic* device = SDL_HapticOpen(0);
    // Null stands for any kind of failure, and `Vibrate` then does nothing.
    return device && SDL_HapticRumbleInit(device) == 0 ? device : nullptr;
}

class DesktopPlatform : public Platform {
public:
    explicit DesktopPlatform(DesktopOptions options) : options_(std::move(options)) {}

    Status Open() {
        Status opened = window_.Open(options_.title, options_.size);
        if (opened) rumble_ = OpenRumble();
        return opened;
    }

    Display& GetDisplay() override { return window_; }
    Clock& GetClock() override { return clock_; }
    // The cast gives both branches one type, without which the conditional would not compile.
    Network& GetNetwork() override { return options_.localTime ? static_cast<Network&>(localTime_) : internet_; }
    std::vector<InputEvent> PollEvents() override { return window_.PollEvents(); }
    std::filesystem::path DataFolder() const override { return options_.dataFolder; }

    /// Opened on first use, when there is a log to tell of a missing device.
    AudioDevice& GetAudio() override {
        if (!audio_) audio_ = OpenMixerAudio(AssetFolder() / "sounds");
        return *audio_;
    }

    void Vibrate(float strength, float seconds) override {
        // SDL counts in milliseconds, so 0.25 seconds becomes 250.
        if (rumble_) SDL_HapticRumblePlay(rumble_, strength, RoundToInt(seconds * 1000));
    }

    std::string Language() const override {
        // SDL hands over the list for the caller to free. The language is copied into the returned
        // string before that happens.
        const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
        return locales && locales->language ? locales->language : "en";
    }

private:
    DesktopOptions options_;
    DesktopWindow window_;
    DeviceClock clock_;
    CurlNetwork internet_;
    // Built from `clock_`, which must stay declared above it.
    LocalTimeNetwork localTime_{clock_};
    // Declared after the window and so destroyed before it, while SDL is still running.
    std::unique_ptr<AudioDevice> audio_;
    SDL_Haptic* rumble_ = nullptr;  ///< Closed with the window.
};

}  // namespace

Result<std::unique_ptr<Platform>> OpenDesktopPlatform(const DesktopOptions& options) {
    auto platform = std::make_unique<DesktopPlatform>(options);
    // On failure the platform is dropped here, and the window's destructor clears away whatever
    // had been opened.
    if (const Status opened = platform->Open(); !opened) return Failure{opened.Error()};
    return std::unique_ptr<Platform>(std::move(platform));
}

}  // namespace tide
