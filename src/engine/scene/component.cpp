#include "engine/scene/component.h"

#include <utility>

#include "engine/core/statics.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

Routine CallLater(float seconds, std::function<void()> action) {
    co_await WaitSeconds(seconds);
    action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled && object_) Static<World>().Settle({this});
}

RoutineHandle Component::Start(Routine routine) {
    return Static<RoutineScheduler>().Start(*this, std::move(routine));
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return Start(CallLater(seconds, std::move(action)));
}

void Component::StopRoutines() {
    Static<RoutineScheduler>().StopAll(*this);
}

// A default that runs shows that the class has no such hook, and takes the component off that hook's list.
void Component::OnStep() {
    unusedHooks_ |= World::Bit(Hook::Step);
}
void Component::OnFrame() {
    unusedHooks_ |= World::Bit(Hook::Frame);
}
void Component::OnLateFrame() {
    unusedHooks_ |= World::Bit(Hook::LateFrame);
}
void Component::OnMoved() {
    deafToMoves_ = true;
}

}  // namespace tide
