/*
 * Pins down how the Animator behaves, using state machines of a few states each. The fixture's
 * `body` carries the animator, and clips move its children Arm and Leg by name; fired events are
 * appended to the string `heard`. Tests call Update themselves where exact times matter, and run
 * the engine where its own frames and clock should drive the animator.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

/// One second at a fixed x.
Clip Holding(const char* target, float x) {
    // With a single key there is nothing to move towards, so the value holds for the whole clip.
    return Clip(1).Position(target, {{0, {x, 0, 0}}});
}

class AnimationTest : public testing::Test {
protected:
    Animator& Animate(const StateMachine& machine) { return body.Add<Animator>(machine); }
    void Record(Animator& animator, const std::string& event) {
        // The name is captured by copy, and names are joined without a gap, so tests can compare
        // one short string.
        animator.Bind(event, &body, [this, event] { heard += event; });
    }

    TestEngine engine;
    Object& body = Object::Create("Body");
    // Rests at height 2, so a pose that replaced the resting position instead of adding to it
    // would show.
    Object& arm = body.AddChild("Arm", {0, 2, 0});
    Object& leg = body.AddChild("Leg");
    std::string heard;
};

TEST_F(AnimationTest, TracksAreRelativeToRestAndUntrackedPropertiesReturnToIt) {
    // Set before the animator is added, so that 2 belongs to the resting pose.
    arm.SetLocalScale(2);
    StateMachine machine;
    machine.Add("Move", Clip(1)
                            .Position("Arm", {{0, {}}, {1, {4, 0, 0}, Ease::Linear}})
                            .Rotation("Arm", {{0, {}}, {1, {0, 360, 0}, Ease::Linear}})
                            .Scale("Arm", {{0, 1}, {1, 5, Ease::Linear}})
                            .Float("Alpha", {{0, 0}, {1, 1, Ease::Linear}}));
    machine.Add("Rest");
    Animator& animator = Animate(machine);
    float alpha = -1;
    animator.BindFloat(
        "Alpha", [&](float value) { alpha = value; }, 0.8f);

    // A quarter of the way, x is 0.25 * 4 = 1 on top of the rest at height 2, and the turn is 90
    // degrees. Scale multiplies instead: the track stands at 2, times the resting 2 makes 4.
    animator.Update(0.25f);
    EXPECT_EQ(arm.LocalPosition(), Vec3(1, 2, 0));
    EXPECT_NEAR(Heading(arm.Forward()), 90, 0.01f);
    EXPECT_EQ(arm.LocalScale(), Vec3(4));
    EXPECT_EQ(alpha, 0.25f);

    animator.Play("Rest");
    // A step of zero is enough to pose the new state. It has no tracks, so the arm goes back to
    // its rest and Alpha to the 0.8 given when it was bound.
    animator.Update(0);
    EXPECT_EQ(arm.LocalPosition(), Vec3(0, 2, 0));
    EXPECT_EQ(alpha, 0.8f);

    // Once still, it leaves the object to whoever else moves it.
    arm.SetLocalPosition(kRight);
    engine.RunFrames(3);
    EXPECT_EQ(arm.LocalPosition(), kRight);
}

TEST_F(AnimationTest, EventsFireOnceALapInOrderHoweverTimeIsSliced) {
    StateMachine machine;
    // Added out of order on purpose, since events must fire by their time. The "z" at the very end
    // of a lap has to come before the "a" that opens the next.
    machine.Add("Loop", Clip(1).Loop().Event(1, "z").Event(0, "a").Event(0.5f, "m"));
    Animator& animator = Animate(machine);
    for (const char* event : {"a", "m", "z"}) Record(animator, event);

    // 2.25 seconds make two full laps and the start of a third, "amz", "amz" and "a", whether
    // taken in one step or in eighteen. The slices are exact in binary, so the smaller ones land
    // right on the events.
    for (const float slice : {2.25f, 0.25f, 0.125f}) {
        heard.clear();
        animator.Rebind();
        for (float time = 0; time < 2.25f; time += slice) {
            animator.Update(slice);
            // A step of zero just after an event must not fire it again.
            animator.Update(0);
        }
        EXPECT_EQ(heard, "amzamza") << slice;
    }
}

TEST_F(AnimationTest, AnInterruptedClipFiresNothingAsItFades) {
    StateMachine machine;
    machine.Add("Swing", Clip(1).Event(0.5f, "blow"));
    machine.Add("Flinch", Clip(1));
    machine.FromAny("Flinch").On("Hit").Fade(0.5f);
    Animator& animator = Animate(machine);
    Record(animator, "blow");
    // Stops 0.05 seconds short of the blow. The fade lasts 0.5, so the swing would pass its event
    // while fading out if it could still fire.
    animator.Update(0.45f);
    animator.SetTrigger("Hit");
    engine.RunSeconds(1);
    EXPECT_EQ(heard, "");
}

TEST_F(AnimationTest, TriggersWaitForTheirTransitionAndAreSpentByIt) {
    StateMachine machine;
    machine.Add("Idle");
    machine.Add("Work", Clip(1));
    machine.Add("Rest", Clip(1));
    // Keeps the transitions from any state away, which is why Work at the end of the test cannot
    // bring the figure back from Dead.
    machine.Add("Dead").Sheltered();
    machine.FromAny("Work").On("Work");
    machine.FromAny("Dead").On("Die");
    machine.From("Work", "Rest").On("Rest").After();
    Animator& animator = Animate(machine);

    // Idle has no transition for Rest, so the trigger waits, through the whole of Work, until one
    // can use it.
    animator.SetTrigger("Rest");
    animator.SetTrigger("Work");
    animator.Update(0.5f);
    // Asks for the state that is already playing. The trigger is spent but the clip does not
    // restart: 0.5 + 0.25 gives 0.75.
    animator.SetTrigger("Work");
    animator.Update(0.25f);
    EXPECT_EQ(animator.StateName(), "Work");
    EXPECT_EQ(animator.NormalizedTime(), 0.75f);
    EXPECT_FALSE(animator.GetBool("Work"));

    // Only 0.25 seconds of Work are left, so its end falls within this run, and the waiting Rest
    // takes over there.
    engine.RunSeconds(0.4f);
    EXPECT_EQ(animator.StateName(), "Rest");

    for (const char* trigger : {"Die", "Work"}) {
        animator.SetTrigger(trigger);
        engine.RunFrames(3);
        EXPECT_EQ(animator.StateName(), "Dead");
    }
}

TEST_F(AnimationTest, AnUpperLayerFadesOverOnlyWhatItTracks) {
    StateMachine machine;
    // The clip whose number lies nearest to Kind plays alone: 0.8 picks the one at 1 and puts the
    // leg at 3, where a blend would give 2.6.
    machine.Add("Base", "Kind", {{0, Holding("Leg", 1)}, {1, Holding("Leg", 3).Position("Arm", {{0, {2, 0, 0}}})}});
    machine.BeginLayer();
    // Tracks nothing, so while it plays the layer below shows through.
    machine.Add("Free");
    machine.Add("Wave", Holding("Arm", 10));
    machine.FromAny("Wave").When("Waving").Fade(1);
    machine.FromAny("Free").When("Waving", false).Fade(1);
    Animator& animator = Animate(machine);

    animator.SetFloat("Kind", 0.8f);
    animator.SetBool("Waving", true);
    animator.Update(0.5f);
    // Halfway through the fade the arm is midway between the base's 2 and the wave's 10. The leg
    // is not tracked above and keeps its 3.
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 6);
    EXPECT_FLOAT_EQ(leg.LocalPosition().x, 3);

    // Turning back in the middle of a fade does not jump.
    animator.SetBool("Waving", false);
    animator.Update(0);
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 6);
    animator.Update(1);
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 2);
}

TEST_F(AnimationTest, PaceFollowsTheSpeedsAndTheChosenClock) {
    StateMachine machine;
    machine.Add("Slow", Clip(24)).Speed(2).SpeedFrom("Pace");
    Animator& animator = Animate(machine);
    animator.speed = 2;
    animator.SetFloat("Pace", 3);
    // The clip's 24 seconds are divided by the state's speeds, 2 * 3, to give 4. The animator's
    // own speed is not counted in this length.
    EXPECT_EQ(animator.StateLength(), 4);

    Time::SetScale(0);
    engine.RunSeconds(1);
    EXPECT_EQ(animator.NormalizedTime(), 0);
    animator.realTime = true;
    engine.RunSeconds(1);
    // On the real clock the stopped time scale no longer matters. One second at the animator's
    // speed of 2 covers 2 of the 4 seconds, give or take a frame.
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 0.02f);
}

TEST_F(AnimationTest, AWindowThatClosesItselfOpensAfresh) {
    StateMachine machine;
    machine.Add("Open", Clip(0.2f).Event(0.1f, "opened"));
    machine.Add("Close", Clip(0.2f).Event(0.2f, "closed"));
    machine.FromAny("Close").On("Close");
    Animator& animator = Animate(machine);
    Record(animator, "opened");
    // Switches off the animator's own object from within one of its events.
    animator.Bind("closed", &body, [&] { body.SetActive(false); });
    Object& gone = Object::Create("Gone");
    animator.Bind("opened", &gone, [] { ADD_FAILURE(); });
    // The binding's owner is gone before the event fires, so its callback must not run.
    Destroy(gone);

    // The second showing must begin at Open again and not at the Close where the first one ended,
    // hence "opened" twice.
    for (int showing = 0; showing < 2; ++showing) {
        body.SetActive(true);
        engine.RunSeconds(0.5f);
        animator.SetTrigger("Close");
        engine.RunSeconds(0.5f);
        EXPECT_FALSE(body.IsActive());
    }
    EXPECT_EQ(heard, "openedopened");
}

TEST_F(AnimationTest, PosingOnDemandWaitsForAnEvent) {
    StateMachine machine;
    machine.Add("Reach", Clip(1).Position("Arm", {{0, {}}, {1, kRight, Ease::Linear}}).Event(0.5f, "grab"));
    Animator& animator = Animate(machine);
    animator.posesOnDemand = true;
    float seen = 0;
    animator.Bind("grab", &body, [&] { seen = arm.Position().x; });

    animator.Update(0.25f);
    // Time has moved on, but nothing has called for a pose, so the arm is still at 0 and not at
    // 0.25.
    EXPECT_EQ(arm.Position().x, 0);
    animator.Update(0.25f);
    // The event has the figure posed before its callback runs, so the callback sees the arm where
    // it belongs at that moment.
    EXPECT_EQ(seen, 0.5f);
}

}  // namespace
}  // namespace tide
