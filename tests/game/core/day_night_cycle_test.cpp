/*
 * Runs the home scene's day and night on simulated time and checks the clock, the sunrise and
 * sunset events and the light. The fixture sets noon and a day of 300 seconds, so one hour takes
 * 12.5 seconds, and it gathers the events in one string that shows their order.
 */
#include "game/core/sky/day_night_cycle.h"

#include <string>

#include <gtest/gtest.h>

#include "content/scenes/home/home_sky.h"
#include "engine/render/draw_list.h"
#include "engine/render/light.h"
#include "engine/scene/find.h"
#include "engine/scene/prefab.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

class DayNight : public testing::Test {
protected:
    DayNight() {
        // Lasts to the end of this constructor, so the clock is set and the events are subscribed
        // to before the objects wake.
        const Wiring wiring;
        BuildHomeSky();
        cycle = FindFirst<DayNightCycle>();
        cycle->timeOfDay = 12;
        cycle->dayLengthInSeconds = 300;
        cycle->OnSunrise.Subscribe(&engine, [this] { events += "rise "; });
        cycle->OnSunset.Subscribe(&engine, [this] { events += "set "; });
    }

    TestEngine engine;
    Ref<DayNightCycle> cycle;
    std::string events;
};

TEST_F(DayNight, RunsADayInFiveMinutesAfterItsWait) {
    engine.RunSeconds(2.9f);
    EXPECT_EQ(cycle->timeOfDay, 12);
    EXPECT_LT(Angle(cycle->sun->object().Forward(), -kUp), 0.1f);
    EXPECT_LT(Angle(cycle->moon->object().Forward(), kUp), 0.1f);

    // The clock waits 3 seconds, then 74 / 12.5 = 5.92 hours bring it to 17.92, just short of
    // sunset.
    engine.RunSeconds(0.1f + 74);
    EXPECT_EQ(events, "rise ");
    engine.RunSeconds(1 + 100);
    EXPECT_NEAR(cycle->timeOfDay, 2, 0.05f);
    EXPECT_EQ(events, "rise set ");
    // In all 226 seconds have counted, or 18.08 hours, which puts the clock just past 6 in the
    // morning.
    engine.RunSeconds(51);
    EXPECT_EQ(events, "rise set rise ");
}

TEST_F(DayNight, SwitchingItOffAndOnDoesNotDoubleItsSpeed) {
    engine.RunSeconds(4);
    cycle->SetEnabled(false);
    cycle->SetEnabled(true);
    // One second counted before the switch and 24 count after it, and 25 / 12.5 = 2 hours. A
    // second clock left running would reach almost 16.
    engine.RunSeconds(24);
    EXPECT_NEAR(cycle->timeOfDay, 14, 0.05f);
}

TEST_F(DayNight, AStoppedClockStillLightsEveryHourReadably) {
    // A day of no length must stop the clock, not divide by zero, while the light still follows
    // the hour set by hand.
    cycle->dayLengthInSeconds = 0;
    engine.RunSeconds(3.1f);
    for (float hour = 0; hour < 24; hour += 0.5f) {
        cycle->timeOfDay = hour;
        engine.RunFrames();
        const Color light = Lighting::OfScene().OnOpenGround();
        EXPECT_EQ(cycle->timeOfDay, hour);
        EXPECT_GT(light.r + light.g + light.b, 1.8f) << hour;
        if (hour < 4) EXPECT_LT(light.r, 0.6f) << hour;
    }
}

}  // namespace
}  // namespace tide
