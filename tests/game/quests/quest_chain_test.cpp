/*
 * Takes the quest chain through a complete game: goals, progress, rewards, travel, scene returns
 * and recovery from damaged saves. Some tests resume a named campaign quest from a prepared save,
 * while others use QuestGame::Start to run a single quest called "trial". Progress then comes from
 * UpdateProgress, from raised building and grid events or from play itself, and the current quest
 * ID shows whether the quest ended. Launch starts the game again from its files, which separates
 * what was saved from what was only in memory.
 */
#include <deque>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/save/save_controller.h"
#include "game/core/scenes/loading_screen.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/economy/buildings/buildings_manager.h"
#include "game/economy/grid/grid_unlocker.h"
#include "game/player/character/player.h"
#include "game/player/enemies/enemy_script.h"
#include "game/player/progression/experience_controller.h"
#include "game/quests/chain/quest_events.h"
#include "game/quests/chain/quest_manager.h"
#include "game/quests/chain/quest_ui.h"
#include "game/quests/data/quest_data.h"
#include "game/sea/data/fleet.h"
#include "tests/support/test_game.h"

namespace tide {
namespace {

using enum QuestGoalType;
using testing::HasSubstr;

/// The real game, in which a test starts quests of its own making.
class QuestGame : public TestGame {
public:
    explicit QuestGame(const PreparedSave& save = {}) : TestGame(save) {}

    // Reached through the running game each time, so it also holds after a relaunch.
    QuestManager& Quests() const { return *(*this)->questManager; }
    // An empty string means that no quest is active, which is how tests see that a trial has
    // ended.
    std::string Current() const { return Quests().currentQuest ? Quests().currentQuest->questID : ""; }
    std::string Count() const { return Quests().questUI->questQuantity->text; }
    void Start(QuestData_Scriptable quest) {
        // The caller's ID and name are overwritten, so every quest started here is "trial",
        // whatever its goal.
        quest.questID = quest.questName = "trial";
        Quests().StartQuest(made_.emplace_back(std::move(quest)));
    }

private:
    // Adding to the end of a deque leaves its elements in place, so references to earlier quests
    // stay valid. A vector could move them as it grows.
    std::deque<QuestData_Scriptable> made_;
};

ItemData_Scriptable* Item(std::string_view name) {
    return AllItemsData::Load().GetItemByName(name);
}

Building_Scriptable& Sawmill() {
    // This returns the shared building data rather than a copy, so a level set on it is seen by
    // the game too.
    return *BuildingsDataContainer_Scriptable::Load().GetBuildingByID("005");
}

TEST(QuestChain, CountsOnlyWhatTheGoalAsksFor) {
    QuestGame game;
    // Each row gives a goal, then a report and how much of it counts. A required item overrules
    // the target, and a collecting goal with neither takes anything. Enemy names match in any
    // case, and "any" matches them all. Clearing an area does not count through this call.
    const struct {
        QuestGoalType goal;
        const char *item, *target;
        QuestGoalType reported;
        const char* picked;
        int counted;
    } cases[] = {
        {CollectResource, "Wood", "Stone", CollectResource, "Wood", 5},
        {CollectResource, "Wood", "Stone", CollectResource, "Stone", 0},
        {CollectResource, "", "Stone", CollectResource, "stone", 0},
        {CollectResource, "", "", CollectResource, "Gold", 5},
        {CollectResource, "", "", KillEnemies, "Spider", 0},
        {KillEnemies, "", "aNY", KillEnemies, "Spider", 5},
        {KillEnemies, "", "spider", KillEnemies, "Spider", 5},
        {KillEnemies, "", "Spider", KillEnemies, "Brawler", 0},
        {InteractObject, "", "Lever", InteractObject, "Lever", 5},
        {UnlockArea, "", "", UnlockArea, "", 0},
    };
    for (const auto& test : cases) {
        // Nine is more than the five reported, so no row completes its quest and the progress can
        // still be read.
        game.Start(
            {.questType = test.goal, .targetID = test.target, .requiredItem = Item(test.item), .requiredAmount = 9});
        game.Quests().UpdateProgress(test.reported, test.picked, 5);
        EXPECT_EQ(game.Quests().currentProgress, test.counted) << test.target << " and " << test.picked;
    }
}

TEST(QuestChain, ResumesItsProgressPaysItsRewardAndMovesOn) {
    QuestGame game({.quest = "boards"});
    game.Quests().UpdateProgress(CollectResource, "Board", 3);
    // The three boards must come back from the save, so that five more reach 8 and end the quest.
    game.Launch();
    EXPECT_EQ(game.Count(), "3/8");

    game.Quests().UpdateProgress(CollectResource, "Board", 5);
    EXPECT_TRUE(game->taskCompletedPanel->IsActive());
    EXPECT_THAT(game.SavedText("resources.json"), HasSubstr(R"("Stone","amount":6)"));
    EXPECT_THAT(game.SavedText("questData.json"), HasSubstr(R"("currentQuestID": "hammer")"));
}

TEST(QuestChain, ItsCompletionActionsRunOnceWithNoQuestActive) {
    QuestGame game;
    std::vector<std::string> activeWhenRun;
    // Records the active quest at the moment the action runs. The quest is cleared before its
    // actions, so each entry is empty.
    const auto action = [&] {
        activeWhenRun.push_back(game.Current());
        // What an action reports cannot end the quest a second time.
        game.Quests().UpdateProgress(CollectResource, "Wood", 5);
    };
    game.Start({.questType = CollectResource, .requiredAmount = 2, .onCompleteEvents = {action, action}});
    game.Quests().UpdateProgress(CollectResource, "Wood", 1);
    EXPECT_TRUE(activeWhenRun.empty());
    game.Quests().UpdateProgress(CollectResource, "Wood", 1);
    // Two entries for two actions: each ran once, although each reported progress of its own.
    EXPECT_THAT(activeWhenRun, testing::ElementsAre("", ""));
    EXPECT_EQ(game.Current(), "");
}

TEST(QuestChain, StartsAtTheFirstQuestOnlyWithoutAFile) {
    // The file names a quest that the chain does not have. It must leave no quest active instead
    // of starting again from the first.
    QuestGame game({.quest = "of a later version"});
    EXPECT_EQ(game.Current(), "");
    EXPECT_FALSE(game.Quests().questUI->questParent->IsActive());

    // A quest with no fields set is met by a single piece collected, and with no quest to follow
    // it the chain is marked as finished.
    game.Start({});
    game.Quests().UpdateProgress(CollectResource, "Wood", 1);
    EXPECT_FALSE(game->taskCompletedPanel->IsActive()) << "there is no reward to show";
    EXPECT_THAT(game.SavedText("questData.json"), HasSubstr(R"("finishedAll": true)"));
    game.Launch();
    EXPECT_EQ(game.Current(), "");

    // The game is closed before the file is removed, so that nothing it writes on closing can
    // bring the file back.
    game.Quit();
    std::filesystem::remove(game.SavePath("questData.json"));
    game.Launch();
    EXPECT_EQ(game.Current(), "sawmill");
}

/// With nothing to recover its file from, the chain goes on from what the rest of the save shows, and what may have
/// been paid already is not paid again.
TEST(QuestChain, ADamagedRecordResumesFromWhatTheGameShowsAndPaysNothingTwice) {
    // The record is cut off in the middle of a value and its previous version is removed, so the
    // chain has only the rest of the save to go by.
    const auto damage = [](QuestGame& game) {
        game.OverwriteSave("questData.json", R"({"currentQuestID": "sco)");
        std::filesystem::remove(game.SavePath("questData.json.prev"));
        game.Launch();
    };
    const auto experience = [](QuestGame& game) {
        return game->experienceController->experienceData.currentExperience;
    };

    // After the whole campaign.
    {
        PreparedSave finished{.level = 12, .ship = "gull", .spareShips = {"petrel", "albatross"}};
        QuestGame done(finished.WithFinishedIsland());
        const int doneExperience = experience(done);
        damage(done);
        EXPECT_EQ(done.Current(), "");
        // The campaign gives ships as well, so the fleet has to stay at three with nothing granted
        // again.
        EXPECT_EQ(done->playerShipsData->ownedShips.size(), 3u);
        EXPECT_EQ(experience(done), doneExperience);
        EXPECT_FALSE(done->taskCompletedPanel->IsActive());
    }

    // At the scouts: the mill stands and the hammer is made, but nothing shows whether the boards were brought.
    QuestGame scouts(
        {.resources = {{"Stone", 2}}, .carried = {"StoneHammer"}, .built = {"Sawmill"}, .quest = "scouts"});
    const int scoutsExperience = experience(scouts);
    damage(scouts);
    EXPECT_EQ(scouts.Current(), "boards");
    // The chain went back to the boards. The hammer in the bag then meets the quest after them, so
    // it moves straight on to the scouts.
    scouts.Quests().UpdateProgress(CollectResource, "Board", 8);
    EXPECT_EQ(scouts.Current(), "scouts");
    // The boards normally pay 6 stone, but the stock stays at 2 because that may have been paid
    // before the damage.
    EXPECT_EQ(scouts->resourcesData->GetResourceAmount("Stone"), 2);
    EXPECT_EQ(experience(scouts), scoutsExperience);
    // Also after a restart; the tower, which has not been built, is the first that certainly pays.
    scouts.Launch();
    ASSERT_EQ(scouts.Current(), "scouts");
    // The amount is taken from the quest itself, so the test still holds if the number of enemies
    // changes.
    scouts.Quests().UpdateProgress(KillEnemies, "Brawler", scouts.Quests().currentQuest->requiredAmount);
    EXPECT_EQ(scouts.Current(), "tower");
    EXPECT_EQ(scouts->resourcesData->GetResourceAmount("Board"), 0);
    QuestEvents::RaiseBuildingBuilt(*scouts.Quests().currentQuest->requiredBuilding, 1);
    // The tower cannot have been paid for, as it does not stand yet. Its 40 is the first
    // experience added since the damage.
    EXPECT_EQ(experience(scouts), scoutsExperience + 40);
}

/// The version before the latest write can name the quest that the latest one ended, and paid for.
TEST(QuestChain, ARecordReadFromItsPreviousVersionPaysNothingTwice) {
    // A case holds the save to begin from, what it takes to end its quest and the quest that must
    // follow.
    struct Case {
        PreparedSave save;
        std::function<void(QuestGame&)> finish;
        std::string next;
    };
    const Case cases[] = {
        {{.quest = "boards"},
         [](QuestGame& game) { game.Quests().UpdateProgress(CollectResource, "Board", 8); },
         "hammer"},
        {{.built = {"Sawmill"}, .quest = "sawmill"}, [](QuestGame&) {}, "boards"},
        {{.built = {"Wreck"}, .quest = "wreck"}, [](QuestGame&) {}, "harbor"},
    };
    for (const auto& [save, finish, next] : cases) {
        SCOPED_TRACE(next);
        QuestGame game(save);
        finish(game);
        ASSERT_EQ(game.Current(), next);
        // The other data is written out first, so that after the relaunch only the quest record is
        // behind. Otherwise a missing amount could hide a second payment.
        game->saveController->SaveBuildingsData();
        game->saveController->SaveResources();
        game->saveController->SaveExperience();
        game->saveController->SaveShips();
        const int stone = game->resourcesData->GetResourceAmount("Stone");
        const int money = game->resourcesData->GetResourceAmount("Money");
        const int experience = game->experienceController->experienceData.currentExperience;
        const size_t ships = game->playerShipsData->ownedShips.size();
        // Only the latest record is damaged. The previous version stays in place this time, and
        // the game can read it.
        game.OverwriteSave("questData.json", R"({"currentQuestID": "ho)");
        game.Launch();

        EXPECT_EQ(game.Current(), next);
        EXPECT_EQ(game->resourcesData->GetResourceAmount("Stone"), stone);
        EXPECT_EQ(game->resourcesData->GetResourceAmount("Money"), money);
        EXPECT_EQ(game->experienceController->experienceData.currentExperience, experience);
        EXPECT_EQ(game->playerShipsData->ownedShips.size(), ships);
    }
}

TEST(QuestChain, ACannonThatIsAlreadyFittedCountsAsOwned) {
    QuestGame game({.ship = "gull", .cannons = {"IronCannon"}, .quest = "cannon"});
    // The cannon is on the ship and not in the bag, yet the quest is met at launch and the chain
    // moves on.
    EXPECT_EQ(game.Current(), "last_raid");
}

TEST(QuestChain, PutsItsBuildingOnSaleAgainAfterEachReturn) {
    QuestGame game({.quest = "sawmill"});
    game->scenesController->GoToDungeon();
    game.FinishTrip();
    game->scenesController->GoToBase();
    game.FinishTrip();
    // The base is loaded anew on return, so the quest has to open its building zone again.
    EXPECT_TRUE(game->buildingsManager->GetBuilding("005")->buildingZone->IsActive());

    game.Start({.questType = BuildStructure, .requiredBuilding = &Sawmill(), .requiredCount = 2});
    // A different building adds nothing. The first sawmill makes one of two, and the second ends
    // the quest.
    QuestEvents::RaiseBuildingBuilt(*BuildingsDataContainer_Scriptable::Load().GetBuildingByID("001"), 0);
    QuestEvents::RaiseBuildingBuilt(Sawmill(), 0);
    EXPECT_EQ(game.Current(), "trial");
    QuestEvents::RaiseBuildingBuilt(Sawmill(), 0);
    EXPECT_EQ(game.Current(), "");
}

TEST(QuestChain, FollowsTheClearingOfItsOwnArea) {
    QuestGame game;
    game.Start({.questType = UnlockArea, .gridIndexToUnlock = 5});
    const GridUnlocker& grid = *FindFirst<GridUnlocker>();
    EXPECT_EQ(game.Count(), "0/15");
    grid.OnGridProgress.Raise(5, 3, 15);
    // The grid reports its total so far, not an increase: 3 and then 4 gives 4/15 and not 7/15.
    grid.OnGridProgress.Raise(5, 4, 15);
    grid.OnGridProgress.Raise(6, 9, 15);
    // Neither progress nor the clearing of area 6 may touch a quest for area 5.
    grid.OnGridCleaned.Raise(6);
    EXPECT_EQ(game.Count(), "4/15");
    grid.OnGridCleaned.Raise(5);
    EXPECT_EQ(game.Current(), "");
}

TEST(QuestChain, AGoalThatIsMetAlreadyCompletesAndEachRewardIsShown) {
    QuestGame game(
        {.resources = {{"Bolt", 4}}, .carried = {"Bow"}, .worldLevel = 1, .openAreas = {5}, .built = {"Sawmill"}});
    // The level is set on the shared data, so that the upgrade goal below is already met.
    Sawmill().buildingLevel = 1;
    // Every reward has a different amount of experience, so the panel's text tells which quest it
    // belongs to.
    const QuestData_Scriptable met[] = {
        {.questType = BuildStructure, .requiredBuilding = &Sawmill(), .rewardExp = 1},
        {.questType = UpgradeBuilding, .requiredBuilding = &Sawmill(), .rewardExp = 2},
        {.questType = CraftItem, .requiredItem = Item("Bow"), .rewardExp = 3},
        {.questType = CraftItem, .requiredItem = Item("Bolt"), .requiredAmount = 4, .rewardExp = 4},
        {.questType = UnlockArea, .gridIndexToUnlock = 5, .rewardExp = 5},
        {.questType = SceneCompleted, .doneAtWorldLevel = 1, .rewardExp = 6},
    };
    for (const QuestData_Scriptable& quest : met) {
        game.Start(quest);
        // No event is raised, so a quest that ends here was judged by the state of the game at its
        // start.
        EXPECT_EQ(game.Current(), "") << quest.rewardExp;
    }
    // The quests ended one after another with no claim between them, so their rewards wait in line
    // and are shown in order, one per claim.
    for (const QuestData_Scriptable& quest : met) {
        EXPECT_TRUE(game->taskCompletedPanel->IsActive());
        EXPECT_EQ(game->bonusItemCountText->text, "+" + std::to_string(quest.rewardExp));
        game->claimButton->onClick.Raise();
        game.RunFrames(3);
    }
    EXPECT_FALSE(game->taskCompletedPanel->IsActive());
}

// On its start and after each trip.
TEST(QuestChain, WhatIsDoneAlreadyMeetsAGoalOnlyAsFarAsItAsks) {
    QuestGame game({.openAreas = {5}, .built = {"Sawmill"}});
    // Going out and back loads the base again, which is the second moment when a goal is checked
    // against what is already done.
    const auto tripAway = [&] {
        game->scenesController->GoToDungeon();
        game.FinishTrip();
        game->scenesController->GoToBase();
        game.FinishTrip();
    };
    // The mill that stands is the first of the two builds asked for, and no more.
    game.Start({.questType = BuildStructure, .requiredBuilding = &Sawmill(), .requiredCount = 2});
    tripAway();
    // Neither the start nor the return may count the standing mill twice. One more build is still
    // owed.
    EXPECT_EQ(game.Current(), "trial");
    QuestEvents::RaiseBuildingBuilt(Sawmill(), 2);
    EXPECT_EQ(game.Current(), "");

    // An area that the quest leaves to others is done only when they report it.
    game.Start({.questType = UnlockArea, .useGridUnlocker = false, .gridIndexToUnlock = 5});
    // The area is open from the start, yet this quest may not take that as its own completion.
    tripAway();
    EXPECT_EQ(game.Current(), "trial");
    FindFirst<GridUnlocker>()->OnGridCleaned.Raise(5);
    EXPECT_EQ(game.Current(), "");
}

TEST(QuestChain, AnItemThatIsBoughtEndsItsCraftQuestAndIsWorn) {
    QuestGame game({.quest = "hammer"});
    // The hammer goes straight into the inventory without any crafting, and that alone has to end
    // the quest.
    game->inventoryData->AddItem(ItemInstance::CreateFromLoot(*Item("StoneHammer")));
    game.RunSeconds(1);
    EXPECT_EQ(game.Current(), "scouts");
    // The new weapon is put on and the default one is taken off, so the two are not worn together.
    EXPECT_TRUE(game.Owned("StoneHammer")->isEquipped);
    EXPECT_FALSE(game.Owned("Default_Melee")->isEquipped);
}

TEST(QuestChain, OnlyTheEnemiesStillOwedComeBack) {
    QuestGame game({.quest = "scouts"});
    ASSERT_EQ(FindAll<EnemyScript>().size(), 3u);
    // The damage is meant to kill in one blow, which leaves two of the three scouts to be fought.
    FindFirst<EnemyScript>()->TakeDamage(1000);
    game.RunSeconds(0.5f);
    EXPECT_EQ(game.Count(), "1/3");

    game->scenesController->GoToDungeon();
    game.FinishTrip();
    game->scenesController->GoToBase();
    game.FinishTrip();
    // The number that returns is what is still owed, 3 - 1 = 2. The relaunch below checks that the
    // save gives the same.
    EXPECT_EQ(FindAll<EnemyScript>().size(), 2u);
    game.Launch();
    EXPECT_EQ(FindAll<EnemyScript>().size(), 2u);
}

TEST(QuestChain, ScatterKeepsItsDistanceOrFallsBackOnTheCentre) {
    QuestGame game;
    const Vec3 beach{0, 0, -12}, openSea{200, 0, 0};
    const std::vector<Vec3> spread = QuestManager::GenerateScatterPositions(beach, 4, 3, 1.5f, true);
    ASSERT_EQ(spread.size(), 4u);
    for (std::size_t i = 0; i < spread.size(); ++i) {
        // The inner loop stops before i, so each pair is compared once and no point with itself.
        for (std::size_t j = 0; j < i; ++j) EXPECT_GE(Distance(spread[i], spread[j]), 1.5f);
    }
    // With no room to spread, three points cannot keep a distance of 1. The count is kept all the
    // same, with each point on the centre.
    EXPECT_EQ(QuestManager::GenerateScatterPositions(beach, 3, 0, 1, false), std::vector(3, beach));
    // Out at sea no spot is accepted, so both points fall back on the centre. A negative count
    // below gives an empty list.
    EXPECT_EQ(QuestManager::GenerateScatterPositions(openSea, 2, 6, 0, true), std::vector(2, openSea));
    EXPECT_TRUE(QuestManager::GenerateScatterPositions(beach, -1, 6, 0, false).empty());
}

TEST(QuestChain, TravelsByItselfExceptToSea) {
    QuestGame game;
    const Object& loading = game->scenesController->loadingScreen->object();
    // The cooldown check is off, so nothing but the destination itself keeps this trip from
    // starting.
    game.Start({.questType = ChangeScene, .sceneTarget = SceneTarget::SeaBattle, .requireCooldownCheck = false});
    EXPECT_FALSE(loading.IsActive());

    // With the check left at its default, the quest opens the dungeon's dialog and leaves the
    // start of the trip to the player.
    game.Start({.questType = ChangeScene, .sceneTarget = SceneTarget::Dungeon});
    EXPECT_TRUE(game->dungeonDialog->IsActive());
    EXPECT_FALSE(loading.IsActive());

    game.Start({.questType = ChangeScene, .sceneTarget = SceneTarget::World, .requireCooldownCheck = false});
    EXPECT_TRUE(loading.IsActive());
    game.FinishTrip();
    EXPECT_EQ(Scenes::Active().name, "EnemyIsland_1");
    // Arriving is the goal, so the quest has ended by the time the trip is over.
    EXPECT_EQ(game.Current(), "");
}

TEST(QuestChain, ARunCountsWhenItIsTheRightOneAndWon) {
    QuestGame game;
    game.Start({.questType = SceneCompleted, .sceneTarget = SceneTarget::SeaBattle, .sceneName = "Reef"});
    // A loss in the right place, a win in the wrong one and a loss under the right name must all
    // leave the quest open.
    QuestManager::ReportSceneRunCompleted(SceneTarget::SeaBattle, false);
    QuestManager::ReportSceneRunCompleted(SceneTarget::EnemyIsland, true);
    game.Quests().MarkSceneCompleted("reef", false);
    EXPECT_EQ(game.Current(), "trial");
    EXPECT_FALSE(game.Quests().WasSceneCompleted("reef"));
    // The name is given in lower case while the quest says "Reef", so the match ignores case. Only
    // the win is remembered.
    game.Quests().MarkSceneCompleted("reef", true);
    EXPECT_EQ(game.Current(), "");
}

TEST(QuestChain, TheLookAtANewQuestWaitsForTheRewardAndGivesControlBack) {
    QuestGame game({.quest = "boards"});
    game.Quests().UpdateProgress(CollectResource, "Board", 8);
    game.RunSeconds(1);
    // The reward is still on display. The camera has not set off, so the hero can be controlled.
    EXPECT_TRUE(game->player->control());
    game->claimButton->onClick.Raise();
    game.RunSeconds(1);
    EXPECT_FALSE(game->player->control());

    // This quest starts while the camera is still on the last one. After ten seconds control and
    // joystick must both be back.
    game.Start({.missionPointID = "Harbor"});
    game.RunSeconds(10);
    EXPECT_TRUE(game->player->control());
    EXPECT_TRUE(game->floatingJoystickPanel->IsActive());
}

TEST(QuestDatabase, RefusesAChainThatCouldNotBePlayed) {
    // Each chain has one fault, paired with a part of the message it must give: a repeated ID, a
    // next quest that does not exist, a craft goal without an item and a lesson without steps.
    const std::pair<std::vector<QuestData_Scriptable>, const char*> cases[] = {
        {{{.questID = "a"}, {.questID = "a"}}, "already taken"},
        {{{.questID = "a", .nextQuestID = "b"}}, "no quest \"b\""},
        {{{.questID = "a", .questType = CraftItem}}, "needs an item"},
        {{{.questID = "a", .questType = UITutorial}}, "needs steps"},
    };
    for (const auto& [quests, fault] : cases) EXPECT_THAT(QuestDatabase{quests}.Link().Error(), HasSubstr(fault));
}

}  // namespace
}  // namespace tide
