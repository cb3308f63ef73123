/*
 * Plays music and effects through the sound manager and reads the recording audio device to learn
 * which loop runs, how loud it is and how often each clip sounded. The fixture launches once on
 * construction, and tests that check stored switches restart the engine and launch again.
 */
#include "game/core/sound/sound_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/prefabs/controller/controller.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/data/tags.h"
#include "game/economy/nodes/resource_script.h"
#include "game/player/character/player.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

void Flip(Toggle& toggle) {
    // The state changes before the event is raised, so listeners find the new value.
    toggle.SetOn(!toggle.IsOn());
    toggle.onClick.Raise();
}

class SoundManagerTest : public testing::Test {
protected:
    SoundManagerTest() { Launch(); }

    // Must follow every engine restart, because it points game and sounds at the newly placed
    // controller.
    void Launch() {
        game = PlaceGameController();
        sounds = game->soundManager;
        engine.RunFrames();
    }

    // Declared first because heard is initialised from it, and so that it outlives the references
    // below.
    TestEngine engine;
    RecordingAudio& heard = engine.Device().GetAudio();
    Ref<GamePlayController> game;
    Ref<SoundManager> sounds;
};

TEST_F(SoundManagerTest, MusicFadesOutThenInAndTheNewestRequestWins) {
    game->gameData->musicValue = 0.6f;
    sounds->PlayMusic("MainIsland");
    engine.RunSeconds(3.2f);
    // The island has a list of tracks, so the test notes which one was picked.
    const AudioClip home{heard.LoopName()};
    EXPECT_THAT(sounds->islandMusic, testing::Contains(home));
    EXPECT_FLOAT_EQ(heard.LoopVolume(), 0.6f);

    // Fades must go on while game time stands still.
    Time::SetScale(0);
    sounds->PlayMusic("Dungeon");
    engine.RunSeconds(1);
    sounds->PlayMusic("ShipBattles");
    sounds->PlayMusic("Polka");
    EXPECT_TRUE(engine.Logged("Music clip not found: Polka"));
    engine.RunSeconds(0.75f);
    EXPECT_EQ(heard.LoopName(), home.name);
    // The second request starts the 1.5 second fade-out again from full volume: 0.6 * (1 - 0.75 /
    // 1.5) = 0.3. The unknown name did not disturb it.
    EXPECT_NEAR(heard.LoopVolume(), 0.3f, 0.02f);
    engine.RunSeconds(1.25f);
    EXPECT_EQ(heard.LoopName(), "ShipBattles");
    // Two seconds after that request, 1.5 went on fading out and 0.5 on fading in: 0.6 * 0.5 / 1.5
    // = 0.2.
    EXPECT_NEAR(heard.LoopVolume(), 0.2f, 0.02f);
    EXPECT_EQ(heard.TimesPlayed("Dungeon"), 0);
}

TEST_F(SoundManagerTest, EachSwitchSilencesItsOwnSourceAndIsKept) {
    Flip(*sounds->musicCheckMark);
    engine.Restart();
    Launch();
    EXPECT_FALSE(sounds->musicCheckMark->IsOn());
    sounds->PlayMusic("Dungeon");
    sounds->FootStep();
    engine.RunSeconds(3.2f);
    EXPECT_EQ(heard.LoopName(), "Dungeon");
    // Muted music keeps looping at zero volume, so switching it on is heard at once, with no
    // frames run.
    EXPECT_EQ(heard.LoopVolume(), 0);
    EXPECT_EQ(heard.TimesPlayed("footStep"), 1);

    Flip(*sounds->musicCheckMark);
    Flip(*sounds->soundCheckMark);
    EXPECT_GT(heard.LoopVolume(), 0);
    sounds->FootStep();
    engine.Restart();
    Launch();
    sounds->FootStep();
    // The tally outlives the restart: the 1 is the earlier step, and both steps taken with sound
    // off added nothing.
    EXPECT_EQ(heard.TimesPlayed("footStep"), 1);
}

TEST_F(SoundManagerTest, EventsWithNoClipToPlayAreSilent) {
    const int before = heard.TimesPlayed();
    sounds->ItemTake(-1);
    sounds->GroundTrapClamp(2);
    sounds->PlayShootSound({});
    sounds->PistolShoot("Slingshot");
    sounds->ChopSound();
    EXPECT_EQ(heard.TimesPlayed(), before);
}

TEST_F(SoundManagerTest, GatheringSoundsLikeWhatIsStruck) {
    Object& node = Object::Create("Node");
    node.SetActive(false);
    game->player->currentResource = node.Add<ResourceScript>();
    sounds->ChopSound();
    // The tag is read at each strike, so changing it on the same node changes the sound.
    node.SetTag(tags::kMine);
    sounds->ChopSound();
    EXPECT_EQ(heard.TimesPlayed("chop"), 1);
    EXPECT_EQ(heard.TimesPlayed("mine"), 1);
}

}  // namespace
}  // namespace tide
