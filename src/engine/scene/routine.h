#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/ref.h"

namespace tide {

struct RoutineTask;

/// What a suspended routine is waiting for; made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, Step, Seconds, RealSeconds, Condition };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const {}
};

Wait NextFrame();
/// Resumes after the next fixed step's physics.
Wait NextStep();
/// Waits in game time, and for one frame at least.
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);
/// Asks once a frame; does not wait at all when the answer is already there.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

/// A behaviour that unfolds over time. Hand it to `Component::Start`, or `co_await` it from another routine.
///
/// Write routines as functions, not lambdas, and take parameters by value or `Ref`. A routine that is a member of a
/// component ends when that component dies; a routine that was awaiting it then goes on.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        template <std::derived_from<Tracked> Owner, class... Args>
        explicit promise_type(Owner& self, Args&...) : owner(Lifeline(&self)) {}

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::optional<Lifeline> owner;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const {}

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

/// Refers to a started routine. Dropping it leaves the routine running; `co_await` it to wait for the end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineTask& task);

    bool IsRunning() const;
    /// Safe on a routine that has ended, and from inside the routine, which then ends at its next wait.
    void Stop();
    Wait operator co_await() const;

private:
    Ref<RoutineTask> task_;
};

/// Calls `apply` every frame with a progress from 0 to exactly 1, over `seconds` of game time.
Routine Tween(float seconds, std::function<void(float)> apply);
Routine TweenReal(float seconds, std::function<void(float)> apply);

}  // namespace tide
