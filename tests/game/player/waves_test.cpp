/*
 * Runs raider waves in a complete game and checks their countdown, rewards, saved index and what
 * happens when one is broken off. StartWave unlocks the waves and waits for raiders, WinWave
 * builds on it and kills them until the wave ends, and ShownAmounts reads the reward panel
 * afterwards. Rewards are written straight into the controller's wave list, so a test must set
 * them before it starts the wave that pays them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/game_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/interface/widgets.h"
#include "game/player/waves/wave_controller.h"
#include "game/quests/rewards/reward_ui_controller.h"
#include "tests/support/arena.h"
#include "tests/support/test_game.h"

namespace tide {
namespace {

using testing::ElementsAre;

// GoogleTest builds a new fixture for each test, so every one begins with its own game and an
// empty prepared save.
class Waves : public testing::Test {
protected:
    TestGame game{PreparedSave{}};

    // Fetched anew on each call, because some tests reload the scene or relaunch the game between
    // uses.
    WaveController& Controller() { return *game->waveController; }
    static ItemData_Scriptable* Item(std::string_view name) { return AllItemsData::Load().GetItemByName(name); }
    int Owned(std::string_view name) { return game->resourcesData->GetResourceAmount(name); }

    void StartWave() {
        Controller().timeBetweenWaves = 2;
        Controller().ActivateWaves();
        // Waits for the flag and for an enemy in the scene. A failed assertion leaves only this
        // helper, not the test that called it.
        ASSERT_TRUE(game.RunUntil([&] { return Controller().waveStarted && FindWithTag(tags::kEnemy); }));
    }

    void WinWave() {
        StartWave();
        ASSERT_TRUE(game.RunUntil(
            [&] {
                // The kill is repeated at each check, because raiders that arrive later would
                // otherwise keep the wave going.
                for (EnemyScript* raider : FindAll<EnemyScript>()) raider->Die();
                return !Controller().waveStarted;
            },
            30));
    }

    std::vector<std::string> ShownAmounts() {
        // Frames run first so that the panel's lines are up to date. The amounts keep the order of
        // the lines, which tests compare.
        game.RunFrames();
        std::vector<std::string> amounts;
        for (auto* line : Controller().rewardUI->rewardContentParent->GetAllInChildren<ResourceUIItem>()) {
            amounts.push_back(line->amountText->text);
        }
        return amounts;
    }
};

TEST_F(Waves, WaitToBeUnlockedAndThenCountDown) {
    Controller().timeBetweenWaves = 10;
    // Twelve seconds exceed the pause of ten, so it is the missing unlock that holds the wave
    // back.
    game.RunSeconds(12);
    EXPECT_FALSE(Controller().waveStarted || Controller().waveCountdownSlider->object().IsActive());
    Controller().ActivateWaves();
    EXPECT_EQ(Controller().waveCountdownSlider->Value(), 9);
    // The wave must start between 9.5 and 10.5 seconds after it was unlocked.
    game.RunSeconds(9.5f);
    EXPECT_FALSE(Controller().waveStarted);
    game.RunSeconds(1);
    EXPECT_TRUE(Controller().waveStarted);
    EXPECT_EQ(Controller().enemiesLeftText->text, "Raiders left: 3");
}

TEST_F(Waves, EachPaysAndIsSavedAndTheListWrapsAround) {
    ASSERT_EQ(Controller().waves.size(), 8);
    for (int won = 1; won <= 8; ++won) {
        const int money = game->gameData->money;
        WinWave();
        EXPECT_GT(game->gameData->money, money);
        // The doubled braces print as single ones. After the first win the file holds index 1, and
        // after the eighth 8 % 8 = 0.
        EXPECT_EQ(game.SavedText("waveData.json"), fmt::format(R"({{"currentWaveIndex":{}}})", won % 8));
    }
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST_F(Waves, RewardsGoWhereTheyBelongAndMergeOnThePanel) {
    const auto fixed = [](const char* name, int amount) { return WaveReward{Item(name), amount, amount}; };
    // The two lots of wood merge into +5 at the place of the first. The zero amount and the
    // unknown item leave no line at all.
    Controller().waves[0].rewards = {fixed("Wood", 2), fixed("Money", 30), fixed("Wood", 3),
                                     fixed("Bow", 1),  fixed("Gold", 0),   fixed("NoSuchThing", 1)};
    WinWave();
    EXPECT_THAT(ShownAmounts(), ElementsAre("+5", "+30", "+1"));
    EXPECT_EQ(Owned("Wood"), 5);
    // Money goes to the balance in the game data, not to the resource store.
    EXPECT_EQ(Owned("Money"), 0);
    EXPECT_EQ(game->gameData->money, 30);
    EXPECT_TRUE(game.Owned("Bow"));

    RewardUIController& panel = *Controller().rewardUI;
    panel.ShowRewards({});
    EXPECT_THAT(ShownAmounts(), testing::IsEmpty());
    EXPECT_TRUE(panel.rewardContentParent->FindChild("RewardText"));
    panel.claimButton->onClick.Raise();
    EXPECT_FALSE(panel.root->IsActive());
}

TEST_F(Waves, RandomRewardsGoByWeightOrElseByChance) {
    const auto drawn = [](const char* name, float chance, float weight) {
        return WaveReward{.item = Item(name), .guaranteed = false, .dropChance = chance, .weight = weight};
    };
    // Weights decide here: wood is drawn despite its chance of 0, and the negative weight keeps
    // gold out. With 3 against 1, wood expects 200 * 3/4 = 150.
    Controller().waves[0].rewards = {drawn("Wood", 0, 3), drawn("Stone", 1, 1), drawn("Gold", 1, -2)};
    // With no weight above zero each roll goes by chance, so 200 rolls at 0.5 expect 100. The
    // margin of 25 is about three and a half standard deviations.
    Controller().waves[1].rewards = {drawn("Iron", 0.5f, 0)};
    Controller().waves[0].randomRolls = Controller().waves[1].randomRolls = 200;
    WinWave();
    EXPECT_EQ(Owned("Wood") + Owned("Stone"), 200);
    EXPECT_NEAR(Owned("Wood"), 150, 25);
    WinWave();
    EXPECT_NEAR(Owned("Iron"), 100, 25);
}

TEST_F(Waves, ThePlayersDeathCallsTheWaveOff) {
    StartWave();
    game->player->HitDamage(10'000);
    // The raiders die after the hero, in the same frame. That must not pass for a win, so neither
    // index nor money moves.
    for (EnemyScript* raider : FindAll<EnemyScript>()) raider->Die();
    game.RunSeconds(8);
    EXPECT_EQ(Controller().enemiesAlive, 0);
    EXPECT_FALSE(Controller().waveStarted || FindWithTag(tags::kEnemy) || FindNamed("WaveShip(Clone)"));
    EXPECT_EQ(Controller().waveData.currentWaveIndex, 0);
    EXPECT_EQ(game->gameData->money, 0);
}

TEST_F(Waves, TheRaidersOfOneThatIsCalledOffCountForNoOther) {
    // He only watches, so that nothing falls but what the test fells.
    game->player->playerCombat->SetEnabled(false);
    StartWave();
    ASSERT_TRUE(game.RunUntil([] { return FindAll<EnemyScript>().size() == 3; }));
    const std::vector<EnemyScript*> stragglers = FindAll<EnemyScript>();
    Controller().AbandonWave();

    // Three stragglers and three new raiders make six. Killing the old ones must leave the new
    // wave's count at 3.
    ASSERT_TRUE(game.RunUntil([&] { return Controller().waveStarted && FindAll<EnemyScript>().size() == 6; }, 30));
    for (EnemyScript* straggler : stragglers) straggler->Die();
    EXPECT_TRUE(Controller().waveStarted);
    EXPECT_EQ(Controller().enemiesAlive, 3);
    EXPECT_EQ(game->gameData->money, 0);
}

TEST_F(Waves, OneThatIsLeftBehindComesAgain) {
    StartWave();
    // Leaving in the middle of the wave must not advance the index, so the win below brings it to
    // 1 and not 2.
    Scenes::Load("GameScene");
    game.RunFrames(2);
    EXPECT_FALSE(Controller().waveStarted);
    WinWave();
    EXPECT_EQ(Controller().waveData.currentWaveIndex, 1);
}

TEST_F(Waves, ASavedIndexOutsideTheListStartsItAgain) {
    for (int index : {-3, 99}) {
        game.OverwriteSave("waveData.json", fmt::format(R"({{"currentWaveIndex":{}}})", index));
        // The first pass leaves the waves unlocked, so the lock is put back for the second index
        // to start from the same state.
        game.OverwriteSave("gameData.json", R"({"waveUnlocked":false})");
        game.Launch();
        Controller().timeBetweenWaves = 2;
        Controller().ActivateWaves();
        EXPECT_EQ(Controller().waveNumberText->text, "0") << index;
        WinWave();
        EXPECT_EQ(Controller().waveData.currentWaveIndex, 1);
    }
}

}  // namespace
}  // namespace tide
