/*
 * Runs the engine with virtual cameras that follow objects and measures in screen pixels where the
 * main camera shows those objects. Follow makes a camera that looks down at 45 degrees and tracks
 * a target. OnScreen and OffCentre project through Camera::Main, so the tests judge the picture
 * and not the state of a virtual camera. Frames have to run between a change and its measurement.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/camera/virtual_camera.h"
#include "engine/math/shapes.h"
#include "engine/scene/object.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

struct VirtualCameraTest : testing::Test {
    TestEngine engine;

    static VirtualCamera& Follow(Object& target) {
        VirtualCamera& camera = Object::Create("Camera").Add<VirtualCamera>();
        camera.object().SetRotation(Euler(45, 0, 0));
        camera.follow = target;
        return camera;
    }
    static Vec2 OnScreen(const Object& object) { return Vec2(Camera::Main().WorldToScreen(object.Position())); }
    static float OffCentre(const Object& object) { return Length(OnScreen(object) - Camera::ScreenSize() / 2.0f); }
};

TEST_F(VirtualCameraTest, LagsBehindItsTargetAndBlendsToAHigherPriority) {
    Object& hero = Object::Create("Hero", {3, 0, 4});
    Follow(hero);
    engine.RunFrames();
    EXPECT_LT(OffCentre(hero), 1);
    // A sudden jump of 2 units leaves the camera behind, so the hero shows up more than 50 pixels
    // off centre.
    hero.Move({2, 0, 0});
    engine.RunFrames();
    EXPECT_GT(OffCentre(hero), 50);

    Object& boss = Object::Create("Boss", {-8, 0, 0});
    // The higher priority takes over by a blend: it is still under way after 0.3 seconds and done
    // after 0.7.
    Follow(boss).priority = 1;
    engine.RunSeconds(0.3f);
    EXPECT_GT(OffCentre(boss), 50);
    engine.RunSeconds(0.4f);
    EXPECT_LT(OffCentre(boss), 1);
}

TEST_F(VirtualCameraTest, KeepsAWideGroupInAPortraitView) {
    TargetGroup& group = Object::Create("Group").Add<TargetGroup>();
    group.AddMember(Object::Create("West", {-20, 0, 0}), 1, 2);
    group.AddMember(Object::Create("East", {20, 0, 0}), 1, 2);
    VirtualCamera& camera = Follow(group.object());
    // The members stand 40 units apart, so the field of view runs into this limit and distance has
    // to do the rest.
    camera.maxGroupFieldOfView = 70;
    camera.maxDistance = 100;
    engine.RunFrames();

    EXPECT_FLOAT_EQ(Camera::Main().fieldOfView, 70);
    for (const TargetGroup::Member& member : group.members) {
        EXPECT_TRUE((Rect{{}, Camera::ScreenSize()}).Contains(OnScreen(*member.target)));
    }
}

}  // namespace
}  // namespace tide
