/*
 * Plays feedback steps on a running engine and checks that their effects on scale and time are
 * undone at the right moment. NewPlayer wraps a single step in a player on its own object. The
 * tests then overlap effects, cut them short or change the same value from outside, and look at
 * what is left.
 */
#include "engine/feedback/feedback_player.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

FeedbackPlayer& NewPlayer(feedback::Step step) {
    auto& player = Object::Create("Player").Add<FeedbackPlayer>();
    player.steps = {std::move(step)};
    return player;
}

TEST(Feedback, PunchesAlwaysLeaveTheScaleAsTheyFoundIt) {
    TestEngine engine;
    Object& tree = Object::Create("Tree");
    // A scale other than 1 shows that the punch returns to what it found and not to a fixed size.
    tree.SetLocalScale(2);
    FeedbackPlayer* players[] = {&NewPlayer(feedback::ScalePunch{.target = tree}),
                                 &NewPlayer(feedback::ScalePunch{.target = tree, .squash = true})};
    // Two players take turns every two frames, so punches overlap on one tree. The range of 2.15
    // to 2.45 leaves no room for them to add up.
    for (int blow = 0; blow < 6; ++blow) {
        players[blow % 2]->Play();
        engine.RunFrames(2);
        EXPECT_NEAR(tree.LocalScale().x, 2.3f, 0.15f);
    }
    engine.RunSeconds(1);
    EXPECT_EQ(tree.LocalScale(), Vec3(2));

    players[0]->Play();
    engine.RunFrames(2);
    // Switching the object off in the middle of a punch has to restore the scale at once, with no
    // further frame.
    tree.SetActive(false);
    EXPECT_EQ(tree.LocalScale(), Vec3(2));

    tree.SetActive(true);
    players[0]->Play();
    engine.RunFrames(2);
    // A scale set by someone else during the punch wins: the punch must not put the old 2 back.
    tree.SetLocalScale(0.5f);
    engine.RunSeconds(1);
    EXPECT_EQ(tree.LocalScale(), Vec3(0.5f));
}

TEST(Feedback, SlowMotionEndsEvenIfItsPlayerDies) {
    TestEngine engine;
    FeedbackPlayer& player = NewPlayer(feedback::SlowMotion{});
    // The second play begins while time is still slow. If it took that slow scale for the normal
    // one, time would not return to 1.
    for (int time = 0; time < 2; ++time) {
        player.Play();
        engine.RunSeconds(0.3f);
        EXPECT_LT(Time::Scale(), 0.5f);
    }
    Destroy(player.object());
    engine.RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Feedback, SlowMotionNeverEndsAPause) {
    TestEngine engine;
    FeedbackPlayer& player = NewPlayer(feedback::SlowMotion{});
    player.Play();
    engine.RunFrames(3);
    // The pause comes during the slow motion. Neither its end nor another play may lift the scale
    // from 0.
    Time::SetScale(0);
    engine.RunSeconds(1);
    player.Play();
    engine.RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 0);
}

}  // namespace
}  // namespace tide
