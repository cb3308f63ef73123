#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace tide {

class AudioDevice;
class Network;

/// Screen positions are pixels from the bottom-left corner, with y up.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Quit };
    enum class Key { None, Left, Right, Up, Down, Inspect };

    Kind kind = Kind::PointerMove;
    Vec2 position{};
    float wheel = 0;  ///< Notches, positive away from the user.
    Key key = Key::None;
};

/// The screen, and the OpenGL ES context that draws on it.
class Display {
public:
    virtual ~Display() = default;

    /// In pixels. There is a size even when nothing can be drawn.
    virtual glm::ivec2 Size() const = 0;
    /// Whether there is a current context, for the whole run.
    virtual bool CanDraw() const = 0;
    /// Shows the default framebuffer.
    virtual void Present() = 0;
};

/// Time as the device tells it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Steady seconds since the platform started.
    virtual double Seconds() const = 0;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    virtual void SleepUntil(double seconds) = 0;
};

/// The one seam between the engine and the world outside. It has a desktop form and a headless one.
class Platform {
public:
    virtual ~Platform() = default;

    /// The platform of the running engine.
    static Platform& Current();

    virtual Display& GetDisplay() = 0;
    virtual Clock& GetClock() = 0;
    virtual AudioDevice& GetAudio() = 0;
    virtual Network& GetNetwork() = 0;
    /// What has happened since the last call.
    virtual std::vector<InputEvent> PollEvents() = 0;
    /// Does nothing without a device that can. `strength` is 0..1.
    virtual void Vibrate(float strength, float seconds) = 0;
    /// The user's language as two lower-case letters.
    virtual std::string Language() const = 0;

    /// Where saves, settings and logs go; it exists and is writable.
    virtual std::filesystem::path DataFolder() const = 0;
    /// The read-only files that ship beside the program: data/, icons/, and what the build makes.
    static std::filesystem::path AssetFolder();
};

}  // namespace tide
