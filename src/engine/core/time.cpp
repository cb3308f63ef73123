/*
 * Keeps the frame clock and the fixed-step clock in one record that lives as long as the engine
 * run. BeginFrame advances real and game time once, then NextStep is called until it returns
 * false, moving the step count up towards game time. While a step is open, Delta and Now answer in
 * step time, so the same calls serve both kinds of code.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/statics.h"

namespace tide {
namespace {

/// A slower frame counts as this long, so that fixed steps cannot pile up.
constexpr float kLongestFrame = 0.1f;

struct TimeState {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frames = 0;
    std::int64_t steps = 0;
    bool inStep = false;
    int targetFrameRate = 60;

    // Multiplying the count, rather than summing steps, keeps rounding errors from building up.
    double StepTime() const { return static_cast<double>(steps) * Time::kStep; }
};

TimeState& State() {
    return Static<TimeState>();
}

}  // namespace

float Time::Delta() {
    const TimeState& time = State();
    return time.inStep ? kStep : time.delta;
}

float Time::Now() {
    const TimeState& time = State();
    return static_cast<float>(time.inStep ? time.StepTime() : time.now);
}

float Time::RealDelta() {
    return State().realDelta;
}
float Time::RealNow() {
    return static_cast<float>(State().realNow);
}
std::int64_t Time::FrameCount() {
    return State().frames;
}
std::int64_t Time::StepCount() {
    return State().steps;
}
float Time::StepFraction() {
    // Before the due steps have run, the gap can exceed one step, hence the cap.
    return std::min(1.0f, static_cast<float>((State().now - State().StepTime()) / kStep));
}

float Time::Scale() {
    return State().scale;
}
void Time::SetScale(float scale) {
    State().scale = std::max(0.0f, scale);
}
int Time::TargetFrameRate() {
    return State().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = std::max(1, framesPerSecond);
}

void Time::BeginFrame(float realDelta) {
    TimeState& time = State();
    ++time.frames;
    time.realNow += realDelta;
    // Only the delta is capped: a 0.5 s stall adds 0.5 to realNow, but 0.1 to game time at scale
    // 1.
    time.realDelta = std::min(realDelta, kLongestFrame);
    time.delta = time.realDelta * time.scale;
    time.now += time.delta;
}

bool Time::NextStep() {
    TimeState& time = State();
    // With 2 steps done and now at 0.07, 0.04 + 0.02 fits and step 3 opens at 0.06; the next call
    // needs 0.08, so it clears inStep.
    time.inStep = time.StepTime() + kStep <= time.now;
    if (time.inStep) ++time.steps;
    return time.inStep;
}

}  // namespace tide
