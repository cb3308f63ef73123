#pragma once

#include "engine/core/event.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace tide {

class Light;

/// Runs a clock of game hours, and by it turns and colours the sun, the moon and the scene's air.
class DayNightCycle : public Component {
public:
    static constexpr float HOURS_IN_DAY = 24;
    static constexpr float SUN_FULL_ROTATION = 360;

    float timeOfDay = 12;            ///< Hours.
    float dayLengthInSeconds = 300;  ///< The clock stands still unless this is above 0.
    Ref<Light> sun;
    Ref<Light> moon;

    // Over the day, from 0 at midnight through 0.5 at noon.
    Gradient sunColor;
    Curve sunIntensity;
    Gradient moonColor;
    Curve moonIntensity;
    Gradient ambientColor;
    Gradient fogColor;
    Curve darkness;  ///< Lights the lanterns as it rises from 0 to 1.

    Event<> OnSunrise;
    Event<> OnSunset;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine StartCycle();
    Routine RunClock();
    void ApplyLighting();
    void RaiseEvents();

    float prevTime_ = 0;
    RoutineHandle cycleRoutine_;
    RoutineHandle clockRoutine_;
};

}  // namespace tide
