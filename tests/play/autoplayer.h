#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "tests/support/test_engine.h"

namespace tide {

class FloatingJoystick;

/// Ends a scenario that cannot go on; its text says what it was waiting for.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the real game with one finger. It may read any state to decide, but acts only on the screen.
/// Every call returns when it is done, having played the frames between, or throws `Stuck`.
class Autoplayer : public TestEngine {
public:
    using Condition = std::function<bool()>;

    /// Screenshots go to `shotFolder`; without one, nothing is drawn.
    Autoplayer(TestEngineOptions options, std::filesystem::path shotFolder);

    /// Called when a window is in the way of the joystick, to get rid of whatever pops up by itself.
    std::function<void()> onInterrupted;
    /// When set, `Shot` calls this instead of saving a picture.
    std::function<void(std::string_view name)> onShot;

    /// Starts the game on whatever the data folder holds, quitting first if it is running. By way of the title, it
    /// returns on the home island, having tapped through the intro of a first launch unless `skipsIntro` is off, in
    /// which case it returns as the intro begins. A named scene is opened directly.
    void Launch(std::string_view scene = {});
    bool skipsIntro = true;
    /// Seconds played over all launches.
    double SecondsPlayed() { return Device().GetClock().Seconds(); }

    void Expect(bool holds, std::string_view what) const;
    /// An error in the log fails the scenario unless it contains a text given here.
    void AllowError(std::string text) { allowedErrors_.push_back(std::move(text)); }
    void ExpectNoErrors() const;
    /// Saves the screen as a numbered picture.
    void Shot(std::string_view name);
    /// Saves the screen under that name, if there is a folder for screenshots.
    void SavePicture(std::string_view name);

    /// Lifts the finger and waits.
    void Wait(float seconds);
    void WaitUntil(std::string_view what, const Condition& done, float timeout = 30);
    /// Calls `act` over and over until `done`, playing a frame whenever it plays none; then lifts the finger.
    void KeepOn(std::string_view what, const Condition& done, const std::function<void()>& act, float timeout = 60);
    /// Plays `work`, but drops it wherever it is as soon as `isOvertaken` holds. False when it was dropped.
    bool Attempt(const std::function<void()>& work, const Condition& isOvertaken);

    // The interface. A path is an element's name, after the names of any of its ancestors: "Settings/Close".

    /// The elements at `path` that are shown, in creation order, even if covered or scrolled out of view.
    std::vector<Object*> FindShown(std::string_view path) const;
    bool IsShown(std::string_view path) const { return !FindShown(path).empty(); }
    /// Whether a finger could reach the element now, and it would answer.
    bool CanTap(const Object& element) const;
    bool CanTap(std::string_view path) const;
    /// Waits until the element can be reached, dragging its list to it if need be, and taps it.
    void Tap(std::string_view path, float timeout = 10);
    void Tap(Object& element, float timeout = 10);
    void TapAt(Vec2 pixel);
    void Drag(Vec2 fromPixel, Vec2 toPixel, float seconds = 0.25f);

    // The joystick.

    /// The object tagged "Player".
    Object& Hero() const;
    /// Over the ground, from the hero.
    float DistanceTo(Vec3 place) const;
    /// Plays one frame with the joystick pushed, y being up the screen. False when it could not be reached.
    bool Push(Vec2 stick);
    /// The same for a direction in the world.
    bool Steer(Vec3 direction);
    void LiftFinger();
    /// Plays one frame of the walk to `place`, around whatever is in the way.
    void StepToward(Vec3 place);
    /// Stops within `reach` of `place`, or of the nearest spot to it that can be walked on.
    void WalkTo(Vec3 place, float reach = 0.5f, float timeout = 90);

private:
    bool GrabJoystick();
    void TapFound(std::string_view what, const std::function<std::vector<Object*>()>& find, float timeout);
    void ScrollToward(const Object& element);
    void Touch(InputEvent::Kind kind, Vec2 pixel);

    Condition isOvertaken_;
    std::filesystem::path shotFolder_;
    int shots_ = 0;
    std::vector<std::string> allowedErrors_;
    bool fingerDown_ = false;
    Vec2 finger_;
    Ref<FloatingJoystick> joystick_;
    Vec2 joystickCenter_;
    std::vector<Vec3> route_;  ///< The corners still ahead, the next one last.
    float routeTime_ = 0;
    Vec3 routeGoal_;
};

}  // namespace tide
