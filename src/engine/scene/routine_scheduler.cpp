#include "engine/scene/routine_scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

/// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr float kTimeTolerance = 1e-5f;

}  // namespace

RoutineTask::RoutineTask(Component& startedOn)
    : host(startedOn), hostObject(&startedOn.object()), hostDeactivations(startedOn.object().deactivations_) {}

RoutineTask::~RoutineTask() {
    // Inner routines may refer to the locals of outer ones.
    wait = {};
    while (!calls.empty()) calls.pop_back();
}

bool RoutineTask::IsRunning() const {
    // The routine that was started stays first until the task ends.
    return !stopped && !calls.empty() && host && hostObject->deactivations_ == hostDeactivations &&
           !(startedOwner && !startedOwner->IsAlive());
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    if (!host.object().IsActive()) {
        Log::Warning("A routine was not started, because '{}' is inactive.", host.object().Name());
        return {};
    }
    RoutineTask& task = *tasks_.emplace_back(std::make_unique<RoutineTask>(host));
    task.startedOwner = routine.frame_.promise().owner;
    task.calls.push_back(std::move(routine));
    Resume(task);
    return RoutineHandle(task);
}

void RoutineScheduler::StopAll(const Component& host) {
    for (const auto& task : tasks_) {
        if (task->host == &host) task->stopped = true;
    }
}

void RoutineScheduler::RunFrame() {
    ResumeEach(IsDueThisFrame);
    DropEnded();
}

void RoutineScheduler::RunStep() {
    const auto isDue = [](const RoutineTask& task) {
        return task.wait.kind == Wait::Kind::Step && task.waitBegan != Time::StepCount();
    };
    // Few routines wait for a step, and one that awaits no other has no orphans to give up; the others are passed
    // over on what the task itself holds, as finding out whether one still runs would look up its host and owners.
    const std::size_t count = tasks_.size();
    for (std::size_t index = 0; index < count; ++index) {
        RoutineTask& task = *tasks_[index];
        if ((task.calls.size() > 1 || isDue(task)) && task.IsRunning() && (AbandonOrphans(task) || isDue(task))) {
            Resume(task);
        }
    }
}

void RoutineScheduler::DropEnded() {
    // Set aside first: the destructor of a routine's local may start or stop routines.
    std::vector<std::unique_ptr<RoutineTask>> ended;
    for (auto& task : tasks_) {
        if (!task->IsRunning()) ended.push_back(std::move(task));
    }
    std::erase(tasks_, nullptr);
}

void RoutineScheduler::Suspend(Wait wait) {
    running_->waitBegan = wait.kind == Wait::Kind::Step ? Time::StepCount() : Time::FrameCount();
    running_->wait = std::move(wait);
    running_->waiting = true;
}

void RoutineScheduler::Call(Routine routine) {
    running_->calls.push_back(std::move(routine));
}

bool RoutineScheduler::IsOrphan(const Routine& routine) {
    const std::optional<Lifeline>& owner = routine.frame_.promise().owner;
    return owner && !owner->IsAlive();
}

/// Ends the awaited routines whose component has died, and says whether there were any.
bool RoutineScheduler::AbandonOrphans(RoutineTask& task) {
    const std::size_t kept = std::ranges::find_if(task.calls, IsOrphan) - task.calls.begin();
    if (kept == task.calls.size()) return false;
    while (task.calls.size() > kept) task.calls.pop_back();
    return true;
}

bool RoutineScheduler::IsDueThisFrame(RoutineTask& task) {
    if (task.waitBegan == Time::FrameCount()) return false;
    Wait& wait = task.wait;
    switch (wait.kind) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::Step: return false;
        case Wait::Kind::Seconds: return (wait.seconds -= Time::Delta()) <= kTimeTolerance;
        case Wait::Kind::RealSeconds: return (wait.seconds -= Time::RealDelta()) <= kTimeTolerance;
        case Wait::Kind::Condition: return wait.condition();
    }
    return false;
}

void RoutineScheduler::ResumeEach(bool (*isDue)(RoutineTask&)) {
    // Routines that start meanwhile have already had their turn.
    const std::size_t count = tasks_.size();
    for (std::size_t index = 0; index < count; ++index) {
        RoutineTask& task = *tasks_[index];
        if (task.IsRunning() && (AbandonOrphans(task) || isDue(task))) Resume(task);
    }
}

void RoutineScheduler::Resume(RoutineTask& task) {
    RoutineTask* const outer = std::exchange(running_, &task);
    task.waiting = false;
    while (!task.waiting && task.IsRunning()) {
        const auto frame = task.calls.back().frame_;
        frame.resume();
        if (frame.done()) task.calls.pop_back();
    }
    running_ = outer;
}

}  // namespace tide
