#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace tide {

/// A started routine together with the routines that it is awaiting, innermost last.
struct RoutineTask : Tracked {
    explicit RoutineTask(Component& startedOn);
    ~RoutineTask() override;

    bool IsRunning() const;

    std::vector<Routine> calls;
    Ref<Component> host;
    // Copied out of the host and the started routine, so that asking whether the task still runs, which is done for
    // every task every frame, looks up no more than it must.
    Object* hostObject;
    std::uint32_t hostDeactivations;
    std::optional<Lifeline> startedOwner;
    Wait wait;
    std::int64_t waitBegan = 0;  ///< The frame, or the step for a step's wait.
    bool waiting = false;
    bool stopped = false;
};

/// Resumes routines, in the order they were started. Only the engine talks to it.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& host, Routine routine);
    void StopAll(const Component& host);

    void RunFrame();
    void RunStep();
    /// Frees the routines that will never resume. Not to be called while one is running.
    void DropEnded();

    // What `co_await` does to the routine that is running.
    void Suspend(Wait wait);
    void Call(Routine routine);

private:
    friend struct RoutineTask;

    static bool IsOrphan(const Routine& routine);
    static bool AbandonOrphans(RoutineTask& task);
    static bool IsDueThisFrame(RoutineTask& task);
    void ResumeEach(bool (*isDue)(RoutineTask&));
    void Resume(RoutineTask& task);

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    RoutineTask* running_ = nullptr;
};

}  // namespace tide
