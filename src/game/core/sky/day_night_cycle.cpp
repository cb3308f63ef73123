/*
 * Moves a clock of game hours forward each frame and derives the whole look of the sky from it.
 * Enabling applies the light once and starts a short delay, after which RunClock repeats three
 * steps: advance timeOfDay, light the scene, raise the events. The events compare timeOfDay with
 * the value of the previous pass, so they come after the advance.
 */
#include "game/core/sky/day_night_cycle.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

constexpr float kStartDelay = 3;
constexpr float kSunriseHour = 6;
constexpr float kSunsetHour = 18;
constexpr float kOrbitHeading = 170;

void Shine(Light* light, float elevation, Color color, float intensity) {
    if (!light) return;
    light->object().SetRotation(Euler(elevation, kOrbitHeading, 0));
    light->color = color;
    light->intensity = intensity;
}

}  // namespace

void DayNightCycle::OnEnable() {
    // Lit at once, so that the scene does not change its look when the clock starts.
    ApplyLighting();
    cycleRoutine_ = Start(StartCycle());
}

void DayNightCycle::OnDisable() {
    cycleRoutine_.Stop();
}

Routine DayNightCycle::StartCycle() {
    co_await WaitSeconds(kStartDelay);
    // The check keeps a second clock from starting beside a running one, which would move the time
    // twice a frame.
    if (!clockRoutine_.IsRunning()) clockRoutine_ = Start(RunClock());
}

Routine DayNightCycle::RunClock() {
    while (true) {
        if (dayLengthInSeconds > 0) {
            // With a day of 300 seconds, one real second adds 1 / 300 * 24 = 0.08 hours; past 24
            // the time wraps to 0.
            timeOfDay = Repeat(timeOfDay + Time::Delta() / dayLengthInSeconds * HOURS_IN_DAY, HOURS_IN_DAY);
        }
        ApplyLighting();
        RaiseEvents();
        co_await NextFrame();
    }
}

void DayNightCycle::ApplyLighting() {
    const float day = timeOfDay / HOURS_IN_DAY;
    // At 6 the sun's angle is 0, at 12 it is 90 and at 18 it is 180; the moon stays half a turn
    // behind.
    const float sunAngle = day * SUN_FULL_ROTATION - 90;
    Shine(sun, sunAngle, sunColor.Evaluate(day), sunIntensity.Evaluate(day));
    Shine(moon, sunAngle - 180, moonColor.Evaluate(day), moonIntensity.Evaluate(day));
    if (Atmosphere* air = Atmosphere::Current()) {
        air->ambientColor = ambientColor.Evaluate(day);
        air->fogColor = fogColor.Evaluate(day);
        air->night = darkness.Evaluate(day);
    }
}

void DayNightCycle::RaiseEvents() {
    const float previous = std::exchange(prevTime_, timeOfDay);
    if (previous < kSunriseHour && timeOfDay >= kSunriseHour) OnSunrise.Raise();
    if (previous < kSunsetHour && timeOfDay >= kSunsetHour) OnSunset.Raise();
}

}  // namespace tide
