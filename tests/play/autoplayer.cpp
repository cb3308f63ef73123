/*
 * Gives a scripted player its basic moves: starting the game, waiting while frames are played, and
 * touching the screen with one finger. Waiting for a condition goes through KeepOn, which looks at
 * the attempt in force, the condition and the deadline before it acts again. A wait that runs out
 * throws Stuck. Overtaken is a separate exception that Attempt catches, so dropped work ends
 * without failing the scenario.
 */
#include "tests/play/autoplayer.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "app/launch.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"

namespace tide {
namespace {

/// Unwinds the work of an attempt.
struct Overtaken {};

}  // namespace

Autoplayer::Autoplayer(TestEngineOptions options, std::filesystem::path shotFolder)
    : TestEngine(std::move(options)), shotFolder_(std::move(shotFolder)) {}

void Autoplayer::Launch(std::string_view scene) {
    Restart();
    // Finger and route belong to the run that just ended. Left as they were, the next LiftFinger
    // would send a stray release into the new game.
    fingerDown_ = false;
    route_.clear();
    const Status launched = LaunchGame(scene);
    Expect(static_cast<bool>(launched), launched.Error());
    const std::string_view destination = scene.empty() ? "GameScene" : scene;
    const auto hasArrived = [&] { return Scenes::Active().name == destination; };
    if (scene.empty()) {
        WaitUntil("the intro or the home island", [&] { return hasArrived() || Scenes::Active().name == "Intro"; });
        if (hasArrived() || !skipsIntro) return;
        Tap("Skip");
    }
    WaitUntil(fmt::format("the scene {}", destination), hasArrived);
}

void Autoplayer::Expect(bool holds, std::string_view what) const {
    if (!holds) throw Stuck(fmt::format("expected: {}", what));
}

void Autoplayer::ExpectNoErrors() const {
    for (const std::string& error : Errors()) {
        const auto allows = [&error](const std::string& text) { return error.find(text) != error.npos; };
        if (std::ranges::none_of(allowedErrors_, allows)) throw Stuck("the game logged an error: " + error);
    }
}

void Autoplayer::Shot(std::string_view name) {
    if (onShot) return onShot(name);
    // The number grows even when no folder is set, so the third shot, named "boss", becomes
    // "003-boss" either way.
    SavePicture(fmt::format("{:03}-{}", ++shots_, name));
}

void Autoplayer::SavePicture(std::string_view name) {
    if (shotFolder_.empty()) return;
    Draw();
    const Status saved = SavePng(Graphics::Current().Screenshot(), shotFolder_ / fmt::format("{}.png", name));
    if (!saved) throw Stuck(saved.Error());
}

void Autoplayer::Wait(float seconds) {
    LiftFinger();
    RunSeconds(seconds);
}

void Autoplayer::WaitUntil(std::string_view what, const Condition& done, float timeout) {
    LiftFinger();
    KeepOn(
        what, done, [] {}, timeout);
}

void Autoplayer::KeepOn(std::string_view what, const Condition& done, const std::function<void()>& act, float timeout) {
    const double deadline = SecondsPlayed() + timeout;
    const auto isOver = [&] {
        // Comes before done(), so an attempt is dropped even if the awaited thing came true in the
        // same frame.
        if (isOvertaken_ && isOvertaken_()) throw Overtaken{};
        return done();
    };
    while (!isOver()) {
        const double now = SecondsPlayed();
        if (now > deadline) throw Stuck(fmt::format("waited {} s for {}", timeout, what));
        act();
        // Many actions play frames themselves. One is added when the clock stood still, or the
        // deadline would never come nearer.
        if (SecondsPlayed() == now) RunFrames();
    }
    LiftFinger();
}

bool Autoplayer::Attempt(const std::function<void()>& work, const Condition& isOvertaken) {
    // Attempts can nest: the inner condition replaces the outer one while its work runs, and the
    // outer one is put back below.
    const Condition outer = std::exchange(isOvertaken_, isOvertaken);
    bool finished = true;
    try {
        work();
    } catch (const Overtaken&) {
        finished = false;
    }
    isOvertaken_ = outer;
    return finished;
}

void Autoplayer::Touch(InputEvent::Kind kind, Vec2 pixel) {
    Device().Send({kind, pixel});
    // Remembered so that LiftFinger can release at the pixel last touched.
    finger_ = pixel;
    fingerDown_ = kind != InputEvent::Kind::PointerUp;
    RunFrames();
}

void Autoplayer::LiftFinger() {
    if (fingerDown_) Touch(InputEvent::Kind::PointerUp, finger_);
}

}  // namespace tide
