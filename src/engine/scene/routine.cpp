/*
 * Supplies the waits, handles and tweens that routines are written with. Awaiting a Wait or a
 * Routine hands it to the RoutineScheduler, which notes it on the running task and does all the
 * resuming. The coroutine handle passed in is ignored, as the scheduler keeps the frames itself.
 */
#include "engine/scene/routine.h"

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/scene/routine_scheduler.h"

namespace tide {
namespace {

Routine TweenBy(float (*delta)(), float seconds, std::function<void(float)> apply) {
    // With 1 second and frames of 0.4, apply gets 0, 0.4, 0.8 and then 1. A duration of 0 skips
    // the loop, and with it the division, and goes straight to 1.
    for (float elapsed = 0; elapsed < seconds; elapsed += delta()) {
        apply(elapsed / seconds);
        co_await NextFrame();
    }
    apply(1);
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<>) {
    Static<RoutineScheduler>().Suspend(*this);
}
void Routine::await_suspend(std::coroutine_handle<>) {
    // Moves the inner frame onto the task's call stack, where it runs to its end before the
    // awaiting routine continues.
    Static<RoutineScheduler>().Call(std::move(*this));
}

Wait NextFrame() {
    return {Wait::Kind::Frame};
}
Wait NextStep() {
    return {Wait::Kind::Step};
}
Wait WaitSeconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
Wait WaitRealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
Wait WaitUntil(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

RoutineHandle::RoutineHandle(RoutineTask& task) : task_(task) {}

bool RoutineHandle::IsRunning() const {
    return task_ && task_->IsRunning();
}

void RoutineHandle::Stop() {
    // Only marks the task, since the routine may be the one running now; the scheduler destroys
    // its frames later.
    if (task_) task_->stopped = true;
}

Wait RoutineHandle::operator co_await() const {
    // The condition holds its own copy of the handle, so the original may go away during the wait.
    // An empty handle counts as ended and causes no wait.
    return WaitWhile([handle = *this] { return handle.IsRunning(); });
}

Routine Tween(float seconds, std::function<void(float)> apply) {
    return TweenBy(Time::Delta, seconds, std::move(apply));
}

Routine TweenReal(float seconds, std::function<void(float)> apply) {
    return TweenBy(Time::RealDelta, seconds, std::move(apply));
}

}  // namespace tide
