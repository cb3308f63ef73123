/*
 * Keeps an object and its corridor at the same place, and turns a path or a given velocity into
 * movement. `IsOnNavMesh` is the gate: it brings the corridor up to date before the public calls
 * rely on it. While enabled, the agent is listed in the `Crowd`, which asks for `PathVelocity` and
 * applies the result through `Advance`.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/navigation/corridor.h"
#include "engine/navigation/crowd.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

/// An agent this near the place where it should stop has arrived.
constexpr float kArrived = 0.01f;
/// It aims this far inside its stopping distance, so that a test for "nearer than that" comes true.
constexpr float kOvershoot = 0.05f;

}  // namespace

NavAgent::NavAgent() : corridor_(std::make_unique<Corridor>()) {}

NavAgent::~NavAgent() = default;

bool NavAgent::SetDestination(Vec3 destination) {
    if (!IsOnNavMesh()) return false;
    drivenStep_.reset();
    corridor_->SetGoal(destination);
    return true;
}

void NavAgent::ResetPath() {
    corridor_->ClearGoal();
}

bool NavAgent::HasPath() const {
    return corridor_->Status() != PathStatus::Invalid;
}

PathStatus NavAgent::GetPathStatus() {
    return IsOnNavMesh() ? corridor_->Status() : PathStatus::Invalid;
}

float NavAgent::RemainingDistance() {
    return IsOnNavMesh() ? corridor_->RemainingDistance() : 0;
}

void NavAgent::SetVelocity(Vec3 velocity) {
    velocity_ = Flat(velocity);
    drivenStep_ = Time::StepCount();
}

void NavAgent::Move(Vec3 offset) {
    if (IsOnNavMesh()) Advance(Flat(offset));
}

bool NavAgent::Warp(Vec3 position) {
    ResetPath();
    velocity_ = {};
    object().SetPosition(position);
    // Forces a new `Locate` even when `position` equals the old place, which the comparison with
    // `placed_` would miss.
    corridor_->Outdate();
    return IsOnNavMesh();
}

bool NavAgent::IsOnNavMesh() {
    if (!IsLive()) return false;
    if (corridor_->IsOutdated() || object().Position() != placed_) {
        corridor_->Locate(object().Position());
        if (corridor_->IsOnMesh()) object().SetPosition(corridor_->Position());
        // Recorded off the mesh too, so the search is not repeated until the object moves or the
        // mesh changes.
        placed_ = object().Position();
    }
    return corridor_->IsOnMesh();
}

void NavAgent::OnEnable() {
    corridor_->Outdate();
    Static<Crowd>().Add(*this);
}

void NavAgent::OnDisable() {
    ResetPath();
    velocity_ = {};
    Static<Crowd>().Remove(*this);
}

bool NavAgent::IsDriven() const {
    // A velocity set in step 10 holds through step 11 and lapses at step 12.
    return drivenStep_ && Time::StepCount() <= *drivenStep_ + 1;
}

Vec3 NavAgent::PathVelocity(float seconds) {
    if (stopped_ || !HasPath()) return {};
    // With a stopping distance of 2 the agent aims to halt 1.95 from the end. The pace below also
    // never exceeds what covers the remaining way in this frame, so `seconds` must be above zero.
    const float wayLeft = corridor_->RemainingDistance() - std::max(stoppingDistance - kOvershoot, 0.0f);
    if (wayLeft < kArrived) return {};
    // Brakes at half strength, which leaves the other half for catching up with this plan.
    const float pace = std::min({speed, std::sqrt(acceleration * wayLeft), wayLeft / seconds});
    return Normalized(Flat(corridor_->NextCorner() - corridor_->Position())) * pace;
}

void NavAgent::Advance(Vec3 offset) {
    corridor_->Move(offset);
    object().SetPosition(corridor_->Position());
    placed_ = object().Position();
}

}  // namespace tide
