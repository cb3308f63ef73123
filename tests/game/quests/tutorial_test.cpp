/*
 * Starts the game from prepared save files, plays or damages them, and checks where the tutorial
 * stands afterwards, both in memory and on disk. The damage tests share one order: let the game
 * write its files, spoil the record, remove or spoil the version kept beside it, then call Launch
 * so that the game has to recover. Wood in the saves acts as a witness there, because a restart of
 * the first chapter deletes the resources file. The later tests play single tasks through the
 * panels, buttons and taps a player would use, advancing game time with RunUntil, RunSeconds and
 * RunFrames.
 */
#include <gmock/gmock.h>

#include "engine/navigation/nav_agent.h"
#include "engine/scene/find.h"
#include "engine/storage/files.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/game_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/save/save_controller.h"
#include "game/core/save/save_system.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/economy/buildings/buildings_manager.h"
#include "game/economy/grid/grid_unlocker.h"
#include "game/player/character/player.h"
#include "game/player/character/player_combat.h"
#include "game/quests/guidance/mission_pointer_ui.h"
#include "game/quests/tutorial/tutorial_script.h"
#include "game/quests/tutorial/tutorial_widgets.h"
#include "tests/support/test_game.h"

namespace tide {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// The reference leads into the running game's own record, so the tests call this afresh after each
// Launch instead of keeping the result.
const TutorialData& Progress(const TestGame& game) {
    return game->tutorialScript->tutorialSavedData;
}

// Gives false if the panel does not show before RunUntil gives up, so callers wrap it in
// ASSERT_TRUE.
bool AwaitTaskPanel(TestGame& game) {
    return game.RunUntil([&] { return game->tutorialUiGO->IsActive(); });
}

// A failed ASSERT_TRUE leaves only this helper, not the test that called it. The test is marked as
// failed but carries on with its next line.
void ClaimReward(TestGame& game) {
    ASSERT_TRUE(game.RunUntil([&] { return game->taskCompletedPanel->IsActive(); }));
    game->claimButton->onClick.Raise();
    // The frames after the click let the game act on the claim before the caller looks at the
    // result.
    game.RunFrames(2);
}

// Task 4 lies within the first chapter, so the launch puts the index back to 0 and drops the 30
// Wood along with the quest record.
TEST(Tutorial, AnUnfinishedFirstChapterStartsOverWithoutItsSaves) {
    TestGame game(PreparedSave{.resources = {{"Wood", 30}}, .tutorialTask = 4});
    // The whole text is compared, so the order and names of the fields are pinned here too, not
    // just their values.
    EXPECT_EQ(game.SavedText("tutorialData.json"),
              R"({"tutorialIsActive":true,"tutorialIndex":0,"tutorialParts":{"tutorialParts_Datas":[)"
              R"({"partKey":"chapter.1","partPassed":false,"partIndex":1},)"
              R"({"partKey":"chapter.2","partPassed":false,"partIndex":2}]}})");
    EXPECT_FALSE(FileExists(game.SavePath("resources.json")));
    EXPECT_FALSE(FileExists(game.SavePath("questData.json")));
}

TEST(Tutorial, ADamagedRecordNeverCostsTheOtherSaves) {
    // The samples run from text that does not parse to a well-formed object whose index, 99, comes
    // without any chapters.
    for (const char* damage : {"{oops", "", "{}", R"({"tutorialIsActive":true,"tutorialIndex":99})"}) {
        SCOPED_TRACE(damage);
        TestGame game(PreparedSave{.resources = {{"Wood", 30}}});
        game.OverwriteSave("tutorialData.json", damage);
        // Without this the launch could read the version before in place of the damaged file, and
        // the damage would go untested.
        std::filesystem::remove(game.SavePath("tutorialData.json.prev"));
        game.Launch();
        EXPECT_FALSE(Progress(game).tutorialIsActive);
        EXPECT_THAT(game.SavedText("resources.json"), HasSubstr(":30"));
    }
}

/// In the second chapter there is no record of the quests yet, and the tutorial's own must be told from the others.
TEST(Tutorial, ADamagedRecordResumesWhereTheOtherFilesShowItStood) {
    // One state of the other save files, with the task the game is expected to work out from it.
    // The perks flag stands for both the experience and the perks unlock.
    struct Case {
        PreparedSave save;
        bool perks = false;
        int resumesAt;
    };
    // The third case is saved at task 17 but expected at 16, so the recovered task may lie before
    // the one the player had reached. In the other three the two numbers agree.
    const Case cases[] = {
        {{.onSale = {"Wreck"}, .tutorialTask = 6}, false, 6},
        {{.carried = {"StoneAxe"}, .openAreas = {0, 1, 2}, .built = {"WorkBench"}, .tutorialTask = 13}, false, 13},
        {{.carried = {"StoneAxe", "StonePickaxe"},
          .openAreas = {0, 1, 2, 3},
          .built = {"WorkBench"},
          .tutorialTask = 17},
         false,
         16},
        {{.openAreas = {0, 1, 2, 3, 4}, .built = {"WorkBench"}, .tutorialTask = 19}, true, 19},
    };
    for (const auto& [save, perks, resumesAt] : cases) {
        SCOPED_TRACE(resumesAt);
        // The cases are const, so each is copied before it gets the 30 Wood that must survive the
        // recovery.
        PreparedSave played = save;
        played.resources = {{"Wood", 30}};
        TestGame game(played);
        // The unlocks are set in memory and must be saved before the relaunch, since Launch starts
        // again from the files.
        game->gameData->experienceUnlocked = game->gameData->perksUnlocked = perks;
        game->gameData->axeUnlocked = false;
        game->saveController->SaveGameData();
        std::filesystem::remove(game.SavePath("questData.json"));
        game.OverwriteSave("tutorialData.json", "{oops");
        std::filesystem::remove(game.SavePath("tutorialData.json.prev"));
        game.Launch();

        EXPECT_TRUE(Progress(game).tutorialIsActive);
        EXPECT_EQ(Progress(game).tutorialIndex, resumesAt);
        EXPECT_EQ(Progress(game).CurrentPart()->partIndex, 2);
        // The recovered record has to be written back as well, or the next start would meet the
        // damage again. The comma after the number keeps 16 from matching a longer one such as
        // 160.
        EXPECT_THAT(game.SavedText("tutorialData.json"), HasSubstr(fmt::format(R"("tutorialIndex":{},)", resumesAt)));
        EXPECT_EQ(game->resourcesData->GetResourceAmount("Wood"), 30);
        EXPECT_THAT(game.SavedText("resources.json"), HasSubstr(":30"));
    }
}

/// A record that reads but whose first chapter's mark is lost would start that chapter over and delete every save.
TEST(Tutorial, ARecordThatContradictsItselfIsNotTakenForAnUnfinishedFirstChapter) {
    TestGame game(PreparedSave{.openAreas = {0, 1, 2}, .built = {"WorkBench"}, .tutorialTask = 13});
    game->resourcesData->SetResourceAmount("Wood", 30);
    game->saveController->SaveResources();
    game->gameData->experienceUnlocked = game->gameData->perksUnlocked = false;
    game->saveController->SaveGameData();
    std::string record = game.SavedText("tutorialData.json");
    // The first match belongs to the first chapter, because the record lists its parts in order.
    const size_t mark = record.find(R"("partPassed":true)");
    // If nothing were found, npos + 1 would wrap to 0 and the next line would spoil the opening
    // brace, testing an unreadable file instead of a contradictory one.
    ASSERT_NE(mark, std::string::npos);
    // The match starts at the quotation mark, so one further is the p: the key becomes qartPassed.
    // The text still parses and keeps its length, but the chapter no longer counts as passed.
    record[mark + 1] = 'q';
    game.OverwriteSave("tutorialData.json", record);
    std::filesystem::remove(game.SavePath("tutorialData.json.prev"));
    std::filesystem::remove(game.SavePath("questData.json"));
    game.Launch();

    EXPECT_EQ(Progress(game).tutorialIndex, 13);
    // CurrentPart can come back empty, so it is asserted before the next line reads through it.
    ASSERT_TRUE(Progress(game).CurrentPart());
    EXPECT_EQ(Progress(game).CurrentPart()->partIndex, 2);
    EXPECT_EQ(game->resourcesData->GetResourceAmount("Wood"), 30);
    EXPECT_THAT(game.SavedText("resources.json"), HasSubstr(":30"));
}

/// The write that takes the tutorial into its second chapter keeps a record from within the first as its version
/// before, and that version must not start the first chapter over when it is read in place of a damaged file.
TEST(Tutorial, ARecordDamagedJustPastTheFirstChapterIsNotReadBackIntoIt) {
    // Both kinds of damage must lead to the same result: one leaves text that parses but lacks the
    // mark, the other text that does not parse.
    for (const bool markLost : {false, true}) {
        SCOPED_TRACE(markLost ? "the chapter's mark is lost" : "the file cannot be read");
        TestGame game(PreparedSave{.resources = {{"Wood", 30}}, .onSale = {"Wreck"}, .tutorialTask = 6});
        game->gameData->axeUnlocked = game->gameData->experienceUnlocked = game->gameData->perksUnlocked = false;
        game->saveController->SaveGameData();
        // A reference to the live record, so that the assignments below are what SaveTutorialData
        // writes. It is not used again after Launch.
        TutorialData& record = game->tutorialScript->tutorialSavedData;
        // The order of the two saves matters. Task 5 is written first, and writing task 6 then
        // pushes it into the .prev file, which the assertion below confirms before anything is
        // damaged.
        record = TutorialData::AtTask(5);
        game->saveController->SaveTutorialData();
        record = TutorialData::AtTask(6);
        game->saveController->SaveTutorialData();
        std::filesystem::remove(game.SavePath("questData.json"));
        ASSERT_THAT(game.SavedText("tutorialData.json.prev"), HasSubstr(R"("tutorialIndex":5,)"));
        std::string text = game.SavedText("tutorialData.json");
        if (markLost) {
            text[text.find(R"("partPassed":true)") + 1] = 'q';
        } else {
            text = "{oops";
        }
        game.OverwriteSave("tutorialData.json", text);
        game.Launch();

        EXPECT_EQ(Progress(game).tutorialIndex, 6);
        ASSERT_TRUE(Progress(game).CurrentPart());
        EXPECT_EQ(Progress(game).CurrentPart()->partIndex, 2);
        EXPECT_THAT(game.SavedText("tutorialData.json"), HasSubstr(R"("tutorialIndex":6,)"));
        EXPECT_EQ(game->resourcesData->GetResourceAmount("Wood"), 30);
        EXPECT_THAT(game.SavedText("resources.json"), HasSubstr(":30"));
    }
}

// With both versions of the game state unreadable, the unlocks can only follow from the tutorial
// standing at task 11: inventory and axe are granted, perks and waves are not.
TEST(Tutorial, ADamagedGameStateKeepsJustWhatTheTasksHadUnlocked) {
    TestGame game(PreparedSave{.tutorialTask = 11});
    game.OverwriteSave("gameData.json", "{oops");
    game.OverwriteSave("gameData.json.prev", "{oops");
    game.Launch();
    EXPECT_TRUE(game->gameData->inventoryUnlocked && game->gameData->axeUnlocked);
    EXPECT_FALSE(game->gameData->perksUnlocked || game->gameData->waveUnlocked);
}

TEST(Tutorial, AGatherGoalCountsFromItsStartAndPaysOnceClaimed) {
    TestGame game(PreparedSave{.resources = {{"Wood", 30}}, .tutorialTask = 11});
    ASSERT_TRUE(AwaitTaskPanel(game));
    game->resourcesData->AddResourceAmount("wood", 7);
    game.RunSeconds(1);
    // The 30 Wood held at the start is left out: adding 7 shows 7/8, not 37/8.
    EXPECT_EQ(game->tutorialScript->tutorialUi->taskNeedToCollect->text, "7/8");

    game->resourcesData->AddResourceAmount("wood", 1);
    game.RunSeconds(1);
    // Reaching 8 of 8 is not enough to move on. The index stays at 11 until the reward is claimed.
    EXPECT_EQ(Progress(game).tutorialIndex, 11);
    ClaimReward(game);
    EXPECT_EQ(game->resourcesData->GetResourceAmount("Rope"), 2);
    EXPECT_THAT(game.SavedText("tutorialData.json"), HasSubstr(R"("tutorialIndex":12)"));
    EXPECT_THAT(*ReadFile(game.DataFolder() / "analytics.jsonl"), HasSubstr("Resource Trees chopped"));
}

TEST(Tutorial, GearThatIsWonIsWornOnlyIntoAnEmptySlot) {
    TestGame game(PreparedSave{.resources = {{"Iron", 20}, {"Ironplate", 5}}, .tutorialTask = 23});
    // The live task table is edited in place, so the goals and rewards below hold for this run of
    // the game. The save already holds the 20 Iron and 5 Ironplate they ask for, so both rewards
    // can be claimed without gathering.
    auto& tasks = game->tutorialScript->tutorialData.tutorialLevelData;
    tasks[23] = {.taskToCollect = 20, .bonusItem = game->allItemsData->GetItemByName("Bow"), .bonusCount = 3};
    tasks[24] = {.taskToCollect = 5, .bonusItem = game->allItemsData->GetItemByName("IronSword"), .bonusCount = 1};
    ClaimReward(game);
    ClaimReward(game);
    // The relaunch makes the checks below cover what was saved, not just what was worn in memory.
    game.Launch();
    ASSERT_TRUE(game.Owned("Bow") && game.Owned("IronSword"));
    // The gun slot was empty and takes the Bow. The melee slot already held Default_Melee, so the
    // IronSword is owned but not worn.
    EXPECT_EQ(game->player->equippedGun, game.Owned("Bow"));
    EXPECT_EQ(game->player->equippedMeleeWeapon, game.Owned("Default_Melee"));
}

TEST(Tutorial, ATripUnderATaskStartsItOverOnTheNewIsland) {
    TestGame game(PreparedSave{.openAreas = {0, 1, 2, 3}, .tutorialTask = 22});
    ASSERT_TRUE(AwaitTaskPanel(game));
    game->scenesController->GoToDungeon();
    game.FinishTrip();
    EXPECT_FALSE(game->tutorialUiGO->IsActive());

    game->scenesController->GoToBase();
    game.FinishTrip();
    ASSERT_TRUE(AwaitTaskPanel(game));
    // GetTransform is asked again after the return, so a pointer still aimed at an object from
    // before the trip would not match.
    EXPECT_EQ(game->missionPointerUI->target, game->tutorialScript->GetTransform("IronPress"));
    EXPECT_TRUE(game->buildingsManager->GetBuilding("003")->buildingZone->IsActive());
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(Tutorial, WoodThatWasThrownAwayCannotStrandTheWorkbench) {
    // The save lists no wood at all, yet the task has to end up with the 5 it needs.
    TestGame game(PreparedSave{.openAreas = {0}, .tutorialTask = 8});
    ASSERT_TRUE(game.RunUntil([&] { return game->touchTheScreen->IsActive(); }));
    // The task panel does not come up until this press answers the prompt to touch the screen.
    game.Device().Send({InputEvent::Kind::PointerDown, {}});
    ASSERT_TRUE(AwaitTaskPanel(game));
    game.RunSeconds(2);
    EXPECT_EQ(game->resourcesData->GetResourceAmount("Wood"), 5);
}

TEST(Tutorial, EveryLineOfTheOpeningPopsUpWithItsSound) {
    // Task 1 belongs to the unfinished first chapter, so play begins again at task 0. That is why
    // the helper below also handles index 0.
    TestGame game(PreparedSave{.tutorialTask = 1});
    const DialogPanelScript& dialog = *game->dialogPanelScript;
    const auto shows = [&](std::string_view key) {
        for (const Object* line : dialog.lines->Children()) {
            if (line->Get<DialogScript>()->dialogText->text == Localized(key)) return true;
        }
        return false;
    };
    // Plays the part of the player while serving as the condition for RunUntil: each poll answers
    // whatever prompt is up, and the result turns true once the third line is on screen.
    const auto tapWhenAsked = [&] {
        if (game->touchTheScreen->IsActive() || game->moveHint->IsActive()) {
            game.Device().Send({InputEvent::Kind::PointerDown, {}});
            game.Device().Send({InputEvent::Kind::PointerUp, {}});
        }
        if (game->taskCompletedPanel->IsActive()) game->claimButton->onClick.Raise();
        // An apple is added on each poll for as long as the first task lasts, which meets its goal
        // without walking to a tree.
        if (Progress(game).tutorialIndex == 0) game->resourcesData->AddResourceAmount("apple", 1);
        return shows("0003");
    };
    ASSERT_TRUE(game.RunUntil(tapWhenAsked, 60));
    // "0001", "0002" and "0003".
    EXPECT_EQ(game.Device().GetAudio().TimesPlayed("popUp"), 3);
}

TEST(Tutorial, AHeroWhoIsHeldOnHisWalkToTheDungeonStillGoesOn) {
    TestGame game(PreparedSave{.openAreas = {0, 1, 2, 3}, .tutorialTask = 18});
    ASSERT_TRUE(AwaitTaskPanel(game));
    // The save opens areas 0 to 3. Area 4 is opened straight in the running game, without paying
    // for it.
    FindFirst<GridUnlocker>()->gridsCollection.grids[4].gridUnlocked = true;
    const PlayerCombat& combat = *game->player->playerCombat;
    ASSERT_TRUE(game.RunUntil([&] { return combat.cutSceneActive; }));
    ClaimReward(game);

    // Whatever bars his way, he never gets there.
    const Object* entrance = game->tutorialScript->GetTransform("DungeonEnter");
    EXPECT_TRUE(game.RunUntil(
        [&] {
            // Repeated on each poll, so that if the game sets him walking again he is held once
            // more.
            game->player->navMeshAgent->SetStopped(true);
            return game->missionPointerUI->target == entrance;
        },
        60));
    // The camera shows him the way, and then he is free to take it.
    EXPECT_TRUE(game.RunUntil([&] { return !combat.cutSceneActive; }));
    EXPECT_TRUE(game->player->control());
}

TEST(Tutorial, EveryLineAndTaskFitsInEveryLanguage) {
    TestGame game(PreparedSave{});
    const DialogPanelScript& dialog = *game->dialogPanelScript;
    dialog.object().SetActive(true);
    game->tutorialUiGO->SetActive(true);
    // One line made from the dialog's own template is reused for all the texts, so they are
    // measured at the size the game shows them.
    Text& line = *Instantiate(dialog.mainCharacterText, *dialog.lines).Get<DialogScript>()->dialogText;
    const auto expectFit = [](Text& text, const std::string& key) {
        text.text = Localized(key);
        // A text equal to its key counts as a missing translation and fails just like one that
        // overflows.
        EXPECT_TRUE(text.text != key && text.Fits()) << key << ": " << text.text;
    };
    for (const std::string_view language : kLanguages) {
        game->localizationManager->SetLanguage(language);
        for (int number = 1; number <= 27; ++number) expectFit(line, fmt::format("{:04}", number));
        for (int task = 0; task <= 34; ++task) {
            // These two borrow the words of others.
            if (task != 18 && task != 19) expectFit(*game->tutorialScript->tutorialUi->taskText, std::to_string(task));
        }
    }
}

}  // namespace
}  // namespace tide
