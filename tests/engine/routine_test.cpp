/*
 * Runs counting routines on two components and checks when they go on and what ends them. A
 * routine depends on both: the host that starts it and the owner whose method it is. The routines
 * write their counts into the component or into locals of the test.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

struct Counter : Component {
    int count = 0;
    RoutineHandle handle;

    // Counts the waits that have ended, and never returns. The function is taken by value so that
    // the coroutine keeps it after the caller's temporary is gone.
    Routine Count(std::function<Wait()> wait, int* total) {
        for (;; ++*total) co_await wait();
    }

    Routine StopSelf() {
        // Lets Start return first, so that handle is set before it is used.
        co_await NextFrame();
        handle.Stop();
        ++count;
        co_await NextFrame();
        ++count;
    }

    Routine Await(Routine inner) {
        co_await std::move(inner);
        ++count;
    }
};

struct RoutineTest : testing::Test {
    TestEngine engine;
    Ref<Counter> host = Object::Create("Host").Add<Counter>();
    Ref<Counter> owner = Object::Create("Owner").Add<Counter>();
};

TEST_F(RoutineTest, AtTimeScaleZeroOnlyFramesAndRealTimeGoOn) {
    int frames = 0, steps = 0, game = 0, real = 0;
    host->Start(host->Count(NextFrame, &frames));
    host->Start(host->Count(NextStep, &steps));
    host->Start(host->Count([] { return WaitSeconds(0.25f); }, &game));
    host->Start(host->Count([] { return WaitRealSeconds(0.25f); }, &real));

    engine.RunSeconds(1);
    EXPECT_EQ(std::tuple(frames, steps, game, real), std::tuple(60, 50, 4, 4));
    Time::SetScale(0);
    engine.RunSeconds(1);
    EXPECT_EQ(std::tuple(frames, steps, game, real), std::tuple(120, 50, 4, 8));
}

TEST_F(RoutineTest, EndsWithItsHostOrOwnerButNotWithADisabledComponent) {
    const struct {
        const char* name;
        void (*act)(Counter& host, Counter& owner);
        bool survives;
    } cases[] = {
        {"host disabled", [](Counter& host, Counter&) { host.SetEnabled(false); }, true},
        {"owner deactivated", [](Counter&, Counter& owner) { owner.object().SetActive(false); }, true},
        {"host destroyed", [](Counter& host, Counter&) { Destroy(host.object()); }, false},
        {"owner destroyed", [](Counter&, Counter& owner) { Destroy(owner); }, false},
        {"all stopped", [](Counter& host, Counter&) { host.StopRoutines(); }, false},
        {"host blinked",
         [](Counter& host, Counter&) {
             // Being active again before the next frame does not bring the routine back.
             host.object().SetActive(false);
             host.object().SetActive(true);
         },
         false},
    };
    for (const auto& test : cases) {
        host = Object::Create("Host").Add<Counter>();
        owner = Object::Create("Owner").Add<Counter>();
        int frames = 0;
        RoutineHandle handle = host->Start(owner->Count(NextFrame, &frames));
        test.act(*host, *owner);
        engine.RunFrames(5);
        EXPECT_EQ(frames == 5, test.survives) << test.name;
        EXPECT_EQ(handle.IsRunning(), test.survives) << test.name;
        // A routine that survives would go on writing to frames after this pass of the loop has
        // ended.
        handle.Stop();
    }
}

TEST_F(RoutineTest, StoppingItselfTakesEffectAtTheNextWait) {
    host->handle = host->Start(host->StopSelf());
    engine.RunFrames(5);
    EXPECT_EQ(host->count, 1);
}

TEST_F(RoutineTest, ACallerGoesOnWhenTheOwnerOfWhatItAwaitsDies) {
    int frames = 0;
    host->Start(host->Await(owner->Count(NextFrame, &frames)));
    engine.RunFrames(3);
    EXPECT_EQ(host->count, 0);
    // The inner routine never finishes by itself, so the caller can wake only because this ends
    // it.
    Destroy(owner->object());
    engine.RunFrames(2);
    EXPECT_EQ(host->count, 1);
}

TEST_F(RoutineTest, ATweenBeginsAtOnceAndEndsOnExactlyOne) {
    float progress = -1;
    host->Start(host->Await(Tween(0.11f, [&](float t) { progress = t; })));
    EXPECT_EQ(progress, 0);
    // Seven frames at 60 a second take 0.117 seconds, past the tween's 0.11, so the last value
    // must be cut from 1.06 to 1.
    engine.RunFrames(7);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(host->count, 1);
}

}  // namespace
}  // namespace tide
