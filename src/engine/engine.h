#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/statics.h"

namespace tide {

class Platform;

struct EngineOptions {
    std::uint64_t seed = 1;
    bool verbose = false;
};

/// One run of the game, from launch to quit. Only one exists at a time.
class Engine {
public:
    explicit Engine(Platform& platform, const EngineOptions& options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Raises `OnQuit`, destroys every object and then the statics.
    ~Engine();

    static Engine& Current();

    /// Plays, draws and shows frames until something asks to quit.
    void Run();
    /// Waits for the next frame's turn and plays it, without drawing.
    void Advance();
    /// Draws the state that the last frame left, and shows it. On a software rasteriser, it shows the frame drawn
    /// before it instead, once that is finished or this one's scene is under way. Needs a display that can draw.
    void Draw();

    void RequestQuit() { quitRequested_ = true; }
    /// Raised on a clean exit, while every object still exists.
    Event<>& OnQuit() { return onQuit_; }
    Platform& GetPlatform() const { return platform_; }

private:
    float AwaitFrame();
    void Step();

    Platform& platform_;
    StaticStore statics_;
    Event<> onQuit_;
    double frameStart_ = 0;
    double frameDue_ = 0;
    bool quitRequested_ = false;
    bool hasUnshownFrame_ = false;
};

}  // namespace tide
