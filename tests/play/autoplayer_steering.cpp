/*
 * Walks the hero by holding the joystick on the screen. WalkTo repeats StepToward until the hero
 * arrives; StepToward heads for the next corner of a remembered route, Steer turns that world
 * direction into a stick position, and Push moves the finger there, grabbing the joystick first if
 * it is not held.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/ui/canvas.h"
#include "engine/ui/floating_joystick.h"
#include "engine/ui/interface.h"
#include "tests/play/autoplayer.h"

namespace tide {
namespace {

/// Where a thumb would land, in order of liking, as fractions of the screen.
constexpr Vec2 kThumbSpots[] = {{0.5f, 0.25f}, {0.5f, 0.4f}, {0.3f, 0.35f}, {0.7f, 0.35f}, {0.5f, 0.6f}};
constexpr float kCornerReach = 0.25f;
// Seconds before a route is planned again from where the hero has got to.
constexpr float kRouteLifetime = 0.4f;
/// How far from walkable ground a goal may lie, as the middle of a building does.
constexpr float kGoalSearch = 6;

}  // namespace

Object& Autoplayer::Hero() const {
    Object* hero = FindWithTag("Player");
    Expect(hero, "a hero in the scene");
    return *hero;
}

float Autoplayer::DistanceTo(Vec3 place) const {
    return Length(Flat(place - Hero().Position()));
}

bool Autoplayer::GrabJoystick() {
    const bool holding = fingerDown_ && joystick_ && joystick_->IsHeld();
    // A window that opened over the joystick now answers at its center, so the grip is given up
    // and the spots are tried afresh.
    if (holding && Interface::HandlerAt(joystickCenter_) == joystick_) return true;
    LiftFinger();
    for (const Vec2& spot : kThumbSpots) {
        joystickCenter_ = spot * Camera::ScreenSize();
        joystick_ = dynamic_cast<FloatingJoystick*>(Interface::HandlerAt(joystickCenter_));
        if (!joystick_) continue;
        Touch(InputEvent::Kind::PointerDown, joystickCenter_);
        return joystick_;
    }
    return false;
}

bool Autoplayer::Push(Vec2 stick) {
    if (!GrabJoystick()) {
        if (onInterrupted) onInterrupted();
        RunFrames();
        return false;
    }
    // A stick of length 1 puts the finger one joystick radius from the center.
    const Vec2 pixel = joystickCenter_ + stick * joystick_->radius * Canvas::ScreenScale();
    Touch(InputEvent::Kind::PointerMove, pixel);
    return true;
}

bool Autoplayer::Steer(Vec3 direction) {
    const Camera& camera = Camera::Main();
    // The camera's axes are flattened and normalized first, so its tilt does not weaken the push
    // up the screen.
    const Vec2 stick{Dot(direction, Normalized(Flat(camera.Right()))),
                     Dot(direction, Normalized(Flat(camera.Forward())))};
    return Push(Normalized(stick));
}

void Autoplayer::StepToward(Vec3 place) {
    if (route_.empty() || Time::RealNow() > routeTime_ + kRouteLifetime || Distance(place, routeGoal_) > 1) {
        route_ = NavMesh::FindPath(Hero().Position(), place).corners;
        // Corners A, B, C are kept as C, B, A, so a reached corner is taken off the end.
        std::ranges::reverse(route_);
        routeTime_ = Time::RealNow();
        routeGoal_ = place;
    }
    while (!route_.empty() && DistanceTo(route_.back()) < kCornerReach) route_.pop_back();
    Steer((route_.empty() ? place : route_.back()) - Hero().Position());
}

void Autoplayer::WalkTo(Vec3 place, float reach, float timeout) {
    const Vec3 nearest = NavMesh::SamplePosition(place, kGoalSearch).value_or(place);
    // A goal inside a building may never come within reach, so standing at the nearest walkable
    // spot counts too. With a reach of 3, that means 3 from the goal or 0.5 from the spot.
    const auto arrived = [&] { return DistanceTo(place) <= reach || DistanceTo(nearest) <= std::min(reach, 0.5f); };
    const std::string what = fmt::format("the walk to ({:.1f}, {:.1f})", place.x, place.z);
    KeepOn(
        what, arrived, [&] { StepToward(nearest); }, timeout);
}

}  // namespace tide
