#pragma once

#include <cstdint>

namespace tide {

/// The frame's view of time, in seconds. Game time follows the time scale; real time does not.
class Time {
public:
    /// Game time between two fixed steps.
    static constexpr float kStep = 0.02f;

    /// Game time that this frame covers; inside a fixed step, `kStep`.
    static float Delta();
    static float RealDelta();
    /// Game time since launch; inside a fixed step, the time of that step.
    static float Now();
    static float RealNow();
    static std::int64_t FrameCount();
    static std::int64_t StepCount();
    /// How far game time has run past the last fixed step, as a fraction of a step.
    static float StepFraction();

    static float Scale();
    static void SetScale(float scale);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    friend class Engine;
    static void BeginFrame(float realDelta);
    /// Enters the next fixed step that is due, or returns to frame time when there is none.
    static bool NextStep();
};

}  // namespace tide
