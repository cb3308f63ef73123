/*
 * Plays the intro scene on simulated time: the bombs that take the island apart, the ship that
 * breaks up on the ground, and the way on to the home scene. The fixture removes the story that
 * would give the cues, so its tests trigger each event themselves. The later tests leave the story
 * in place and launch the game as a player would.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/launch.h"
#include "content/scenes/intro/intro_story.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "game/core/data/game_data.h"
#include "game/core/data/tags.h"
#include "game/core/intro/intro_controller.h"
#include "game/core/intro/space_ship.h"
#include "game/core/save/save_system.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

/// The intro's stage, with nobody giving cues.
class Intro : public testing::Test {
protected:
    // The launch stands here and not in a constructor, because a failed ASSERT must return and
    // keep the test body from running on a null ship.
    void SetUp() override {
        ASSERT_TRUE(LaunchGame("Intro"));
        ASSERT_TRUE(engine.RunUntil([] { return FindFirst<IntroStory>(); }));
        Destroy(FindFirst<IntroStory>()->object());
        engine.RunFrames(2);
        ship = FindFirst<SpaceShip>();
    }

    /// A '#' for each part that stands.
    std::string Parts() const {
        std::string parts;
        for (const Object* part : ship->introController->islandBases) parts += part->IsActive() ? '#' : '.';
        return parts;
    }

    void Touch(std::string_view tag) {
        // The trigger is placed right on the ship, and the time that follows lets physics report
        // the contact.
        Object& thing = Object::Create("Thing", ship->object().Position());
        thing.SetTag(tag);
        thing.Add<BoxCollider>().SetTrigger();
        engine.RunSeconds(0.3f);
    }

    TestEngine engine;
    SpaceShip* ship = nullptr;
};

TEST_F(Intro, EachBombTakesFivePartsLastFirstUnderACloseCamera) {
    const VirtualCamera& camera = *ship->introController->vCamera;
    ship->ThrowTheBomb();
    // At 0.9 seconds the bomb is still falling and the camera is close. By 1.7 seconds parts 4 and
    // 3 are gone, and by 4.7 all of the first five, with the camera back at 20.
    engine.RunSeconds(0.9f);
    EXPECT_EQ(Parts(), "##########");
    EXPECT_EQ(camera.follow, ship->bombDestination[0]->Children().front());
    EXPECT_EQ(camera.distance, 10);
    engine.RunSeconds(0.8f);
    EXPECT_EQ(Parts(), "###..#####");
    engine.RunSeconds(3);
    EXPECT_EQ(Parts(), ".....#####");
    EXPECT_EQ(camera.distance, 20);

    ship->ThrowTheBomb();
    engine.RunSeconds(4);
    EXPECT_EQ(Parts(), "..........");
    // Both bombs have been used and no part stands, so a third throw must do nothing.
    ship->ThrowTheBomb();
    EXPECT_FALSE(FindNamed("IntroBomb(Clone)"));
}

TEST_F(Intro, ADestinationWithoutAChildToWatchIsLoggedAndItsBombStillFalls) {
    DestroyChildren(*ship->bombDestination[0]);
    // The children must be gone before the throw looks for one to watch.
    engine.RunFrames(1);
    ship->ThrowTheBomb();
    EXPECT_TRUE(engine.Logged("has no child to watch"));
    engine.RunSeconds(4);
    EXPECT_EQ(Parts(), ".....#####");
}

TEST_F(Intro, TheShipBreaksUpOnceAndOnlyOnGround) {
    Touch(tags::kEnemy);
    EXPECT_FALSE(ship->destroyed);
    Touch(tags::kGround);
    EXPECT_TRUE(ship->destroyed);
    // Enabled again so that the second touch can reach the ship. The count of wreckage must still
    // be that of one break-up.
    ship->parentGo->Get<BoxCollider>()->SetEnabled(true);
    Touch(tags::kGround);
    EXPECT_EQ(FindAllNamed("Flotsam(Clone)").size(), ship->destroyedParts.size());
}

TEST(IntroLaunch, OnlyAFirstLaunchPlaysItAndItsSkipGoesHome) {
    TestEngine engine;
    // The inner function keeps only a view of the name, which is enough for the string literals
    // passed here.
    const auto isShowing = [](std::string_view scene) { return [scene] { return Scenes::Active().name == scene; }; };
    ASSERT_TRUE(LaunchGame());
    ASSERT_TRUE(engine.RunUntil(isShowing("Intro")));
    engine.RunSeconds(3);
    FindNamed("Skip")->Get<Button>()->onClick.Raise();
    EXPECT_TRUE(engine.RunUntil(isShowing("GameScene")));

    for (int launch = 0; launch < 2; ++launch) {
        engine.Restart();
        ASSERT_TRUE(LaunchGame());
        // Waits for any scene after the one at index 0. If the intro played again, it would end
        // the wait and fail the name check below.
        EXPECT_TRUE(engine.RunUntil([] { return Scenes::Active().buildIndex > 0; }));
        EXPECT_EQ(Scenes::Active().name, "GameScene");
    }
}

TEST(IntroSettings, APlayerWhoSwitchedTheSoundOffHearsNothing) {
    TestEngine engine;
    // The muted settings must be on disk before the launch, which reads them.
    SaveSystem::Initialize();
    GameData_Scriptable muted;
    muted.soundEnabled = muted.musicIsEnabled = false;
    SaveSystem::SaveGameData(muted);
    ASSERT_TRUE(LaunchGame("Intro"));
    // Once the bomb exists its sound would have been played, so a count of zero means something
    // here.
    ASSERT_TRUE(engine.RunUntil([] { return FindNamed("IntroBomb(Clone)"); }, 20));
    EXPECT_EQ(engine.Device().GetAudio().TimesPlayed("throwBomb"), 0);
    EXPECT_EQ(engine.Device().GetAudio().LoopVolume(), 0);
}

}  // namespace
}  // namespace tide
