#include "engine/engine.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animation.h"
#include "engine/camera/camera_director.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/navigation/crowd.h"
#include "engine/physics/physics_frame.h"
#include "engine/platform/platform.h"
#include "engine/render/canvas_list.h"
#include "engine/render/graphics.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"

namespace tide {

Engine::Engine(Platform& platform, const EngineOptions& options) : platform_(platform) {
    Static<Engine*>() = this;
    Log::Open(platform.DataFolder() / "game.log", options.verbose);
    Random() = RandomSource(options.seed);
    Variety() = RandomSource(~options.seed);
    frameDue_ = frameStart_ = platform.GetClock().Seconds();
}

Engine::~Engine() {
    onQuit_.Raise();
    Static<World>().DestroyEverything();
}

Engine& Engine::Current() {
    return *Static<Engine*>();
}

void Engine::Run() {
    while (!quitRequested_) {
        Advance();
        Draw();
    }
}

void Engine::Advance() {
    World& world = Static<World>();
    Time::BeginFrame(AwaitFrame());
    Scenes::AdvanceLoad();

    Input::Poll();
    Interface::RoutePointer();

    world.StartPending();
    while (Time::NextStep()) Step();
    SmoothPhysics();
    Static<Crowd>().Advance(Time::Delta());

    world.Run(Hook::Frame);
    Static<RoutineScheduler>().RunFrame();
    Static<Animation>().Update();

    world.Run(Hook::LateFrame);
    Static<CameraDirector>().Update();

    world.DestroyDoomed();
}

void Engine::Step() {
    BeginPhysicsStep();
    Static<World>().Run(Hook::Step);
    StepPhysics();
    Static<RoutineScheduler>().RunStep();
}

// A frame that waits to be shown is shown once the device has finished it, or else once this frame's scene is under
// way, whichever comes first.
void Engine::Draw() {
    Static<Animation>().PoseForDrawing();
    const CanvasList& canvas = Interface::Paint();
    Graphics& graphics = Graphics::Current();
    Display& display = platform_.GetDisplay();
    const auto showLast = [&] {
        if (std::exchange(hasUnshownFrame_, false)) display.Present();
    };
    if (hasUnshownFrame_ && graphics.HasFinishedFrame()) showLast();
    graphics.DrawScene(canvas);
    showLast();
    graphics.Compose(canvas);
    if (graphics.ShowsFramesLate()) {
        hasUnshownFrame_ = true;
    } else {
        display.Present();
    }
}

/// Returns the real seconds since the last frame began.
float Engine::AwaitFrame() {
    Clock& clock = platform_.GetClock();
    // Frames keep to a schedule, so oversleeping does not add up; a late one moves the schedule.
    frameDue_ = std::max(frameDue_ + 1.0 / Time::TargetFrameRate(), clock.Seconds());
    clock.SleepUntil(frameDue_);
    const double previous = std::exchange(frameStart_, clock.Seconds());
    return static_cast<float>(frameStart_ - previous);
}

}  // namespace tide
