/*
 * Runs the whole game against real save files. A test changes live state or plants text on disk,
 * launches again, and compares the loaded objects, the files and the log with what it expects.
 * Launching over a running game first ends it cleanly, which writes the current state, so damaged
 * text has to be planted once that exit is over. Later tests put a file or folder where a save
 * must go, to see how a refused write is reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/find.h"
#include "engine/storage/settings.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/game_data.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/save/save_controller.h"
#include "game/core/save/save_system.h"
#include "game/economy/data/scrolls.h"
#include "game/player/character/player.h"
#include "game/quests/data/tutorial_data.h"
#include "tests/support/test_game.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

TEST(Saves, AFirstLaunchWritesEveryFileAndDressesTheHero) {
    TestGame game;
    // A tutorial that begins would delete them again.
    SaveSystem::Save(save_files::kTutorial, TutorialData::Ended());
    game.Launch();
    for (const char* name : {"resources.json", "experience.json", "playerStats.json", "gameData.json", "perksData.json",
                             "armyData.json", "waveData.json", "inventoryData.json", "Scrolls/Bow.json",
                             "gridsData.json", "spentMaterial.json", "Buildings/WorkBench.json"}) {
        EXPECT_FALSE(game.SavedText(name).empty()) << name;
    }
    EXPECT_FALSE(FileExists(game.SavePath("shipsData.json")));
    // Pins the text itself: money is the first field, and this file is written without spaces.
    EXPECT_THAT(game.SavedText("gameData.json"), StartsWith(R"({"money":0,"lootDropChance":)"));
    EXPECT_EQ(game->player->equippedMeleeWeapon, game.Owned("Default_Melee"));
    EXPECT_EQ(game->player->equippedArmor, game.Owned("Default_Armor"));
    EXPECT_EQ(game->inventoryData->GetEquippedItems().size(), 2u);
    // The fallback of 1 means that a flag which was never stored fails this check too.
    EXPECT_EQ(Settings::GetInt("IsFirstLaunch", 1), 0);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(Saves, ACleanExitKeepsWhatWasNeverSaved) {
    TestGame game(PreparedSave{.worn = {"IronSword", "Bow", "IronPickaxe"}});
    game->gameData->money = 77;
    // Stored as "gold" and read back as "Gold", so resource names must match whatever their case.
    game->resourcesData->SetResourceAmount("gold", 4);
    game.Owned("IronSword")->durability = 12;
    game.Launch();

    EXPECT_EQ(game->gameData->money, 77);
    EXPECT_EQ(game->resourcesData->GetResourceAmount("Gold"), 4);
    // Read through the equipped slot, so the slot has to lead to the saved item with its wear, not
    // to a new sword.
    EXPECT_EQ(game->player->equippedMeleeWeapon->durability, 12);
    EXPECT_EQ(game->player->equippedGun, game.Owned("Bow"));
    EXPECT_EQ(game->player->equippedPickAxe, game.Owned("IronPickaxe"));
}

TEST(Saves, OnlyATrueFirstLaunchOrAnEmptyInventoryBringsTheStarterItemsBack) {
    TestGame game(PreparedSave{.carried = {"Rifle"}});
    // The game ends first, so that its own exit cannot write over the damaged settings.
    game.Quit();
    ASSERT_TRUE(WriteFile(game.DataFolder() / "settings.json", "{damaged"));
    game.Launch();
    // Unreadable settings do not count as a first launch, or the starter items would have replaced
    // the rifle.
    EXPECT_TRUE(game.Owned("Rifle"));

    Settings::SetInt("IsFirstLaunch", 1);
    game.Launch();
    EXPECT_FALSE(game.Owned("Rifle"));

    game.OverwriteSave("inventoryData.json", R"({"itemInstances":[]})");
    game.Launch();
    // The two are the starter items, handed out again because the list was empty.
    EXPECT_EQ(game->inventoryData->itemInstances.size(), 2u);
}

TEST(Saves, ADamagedFileIsSetAsideAndCostsNoMoreThanItsLastWrite) {
    TestGame game(PreparedSave{.resources = {{"Wood", 30}}, .money = 50});
    game->gameData->money = 60;
    // This write leaves 60 in the file and 50 in the version before it. The exit then writes 60
    // again, so both hold 60 by the time the damage is planted.
    game->saveController->SaveGameData();
    // Valid JSON with a sound money value and a level of the wrong type. Reading 999 afterwards
    // would mean that a rejected file had been partly applied.
    const std::string halfGood = R"({"money":999,"currentWorldLevel":"four"})";
    // The clean exit writes the file once more, and the one before it is kept.
    game.OverwriteSave("gameData.json", halfGood);
    game.Launch();
    EXPECT_EQ(game->gameData->money, 60);
    // The recovered state is also written back, so the main file is whole again after the launch.
    EXPECT_THAT(game.SavedText("gameData.json"), HasSubstr(R"("money":60,)"));
    EXPECT_EQ(game.SavedText("gameData.json.bad"), halfGood);

    // With no sound version to recover it from, it costs only itself.
    game.OverwriteSave("gameData.json", halfGood);
    game.OverwriteSave("gameData.json.prev", "{");
    game.ClearLog();
    game.Launch();
    EXPECT_EQ(game->gameData->money, 0);
    // The defaults used when both versions are lost leave these features unlocked.
    EXPECT_TRUE(game->gameData->inventoryUnlocked && game->gameData->perksUnlocked && game->gameData->waveUnlocked);
    EXPECT_EQ(game->resourcesData->GetResourceAmount("wood"), 30);
    // The first damaged copy still holds the .bad name, so the second one gets a number and
    // neither is lost.
    EXPECT_EQ(game.SavedText("gameData.json.2.bad"), halfGood);
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("gameData.json"), HasSubstr("gameData.json.prev")));
}

TEST(Saves, AValueOutOfBoundsOrOfNoKnownKindCostsOnlyItself) {
    TestGame game(PreparedSave{.resources = {{"Wood", 30}, {"Iron", 4}}, .carried = {"Rifle"}});
    game.Quit();
    std::string resources = game.SavedText("resources.json");
    std::string inventory = game.SavedText("inventoryData.json");
    // Changes the last match, which for the level below is the rifle's. A failed ASSERT leaves
    // just this lambda, so the test would carry on with the text unchanged.
    const auto replace = [](std::string& text, const std::string& from, const std::string& to) {
        const size_t at = text.rfind(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace(resources, R"("resourceName":"Wood","amount":30,)", R"("resourceName":"Wood","amount":1e12,)");
    // The old category moves to a key named "was", which keeps the JSON valid and checks that an
    // unknown key does no harm.
    replace(resources, R"("resourceName":"Iron","amount":4,"category":)",
            R"("resourceName":"Iron","amount":4,"category":99,"was":)");
    // 2147483648 is one more than a 32-bit int can hold, so it must be limited before it is
    // narrowed. It loads as 1,000,000, just as 1e12 wood loads as 1,000,000,000. The pattern has a
    // space after the colon because this file is spaced, unlike resources.json.
    replace(inventory, R"("level": 1,)", R"("level": 2147483648,)");
    game.OverwriteSave("resources.json", resources);
    game.OverwriteSave("inventoryData.json", inventory);
    game.Launch();

    EXPECT_EQ(game->resourcesData->GetResourceAmount("wood"), 1'000'000'000);
    EXPECT_EQ(game->resourcesData->GetResourceAmount("iron"), 4);
    ASSERT_TRUE(game.Owned("Rifle"));
    EXPECT_EQ(game.Owned("Rifle")->level, 1'000'000);
    EXPECT_EQ(game->inventoryData->itemInstances.size(), 3u);
    EXPECT_FALSE(FileExists(game.SavePath("resources.json.bad")) ||
                 FileExists(game.SavePath("inventoryData.json.bad")));
    EXPECT_TRUE(game.Logged("resources.json: resources[") && game.Logged("inventoryData.json: itemInstances["));
    // Corrected values are logged by file and array, but not as errors.
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(Saves, WhatNamesNoItemIsKeptButUnlinked) {
    TestGame game(PreparedSave{});
    game.OverwriteSave("Scrolls/Bow.json",
                       R"({"craftType":{"scrollUnlockedForCraft":true,"referencedItemID":"Harp"}})");
    game.OverwriteSave("inventoryData.json", R"({"itemInstances":[{"baseItemDataID":"9999","isEquipped":true}]})");
    game.Launch();

    const CraftWithScroll& scroll = game->allItemsData->GetItemByName("Bow")->scroll->craftType;
    EXPECT_TRUE(scroll.scrollUnlockedForCraft);
    EXPECT_EQ(scroll.itemReference, nullptr);
    // An item with an unknown ID still counts as content, so the starter items are not handed out.
    EXPECT_EQ(game->inventoryData->itemInstances.size(), 1u);
    // The entry says isEquipped, but with no item data behind it nothing reaches the melee slot.
    EXPECT_FALSE(game->player->HasEquippedMelee());
}

TEST(Saves, AWriteThatCannotBeMadeIsAnErrorAndNotASuccess) {
    TestGame game(PreparedSave{});
    std::filesystem::remove(game.SavePath("gameData.json"));
    // A folder under the file's own name makes the write fail. The file has to go first, since a
    // folder cannot be created over it.
    std::filesystem::create_directory(game.SavePath("gameData.json"));
    game.ClearLog();
    game->saveController->SaveGameData();
    EXPECT_FALSE(game.Logged("GameData Saved"));
    // This name would climb out of the save folder, so Save must refuse it. It adds the second of
    // the two errors counted below.
    EXPECT_FALSE(SaveSystem::Save(save_files::Building("../../escape"), *game->gameData));
    EXPECT_EQ(game.Errors().size(), 2u);
}

// Here a first start meets its saves refused, and the tutorial's restart wipes them in the middle of it.
TEST(Saves, APlayerWhoseSavesAreRefusedHearsOfItOnce) {
    TestGame game;
    Settings::SetInt("IsFirstLaunch", 0);  // as after the intro
    ASSERT_TRUE(CreateFolder(game.DataFolder() / "Saves"));
    ASSERT_TRUE(WriteFile(game.SavePath("Buildings"), "in the way"));
    game.Launch();
    EXPECT_TRUE(FindNamed("CannotSave", Among::All)->IsActive());
    game.Quit();
    // Counted after Quit, so that saves refused during the exit are covered as well.
    EXPECT_EQ(game.TimesLogged("The game cannot save"), 1);
}

// A wipe in the middle of one spell of refusals does not keep the player from hearing of the next.
TEST(Saves, ANewSpellOfRefusalsAfterAWipeIsToldAgain) {
    TestGame game(PreparedSave{});
    Object& notice = *FindNamed("CannotSave", Among::All);
    const auto refuseWriting = [&](bool refuse) {
        // Clears whichever stands there, file or folder, so the lambda can switch either way.
        std::filesystem::remove_all(game.SavePath("Buildings"));
        ASSERT_TRUE(refuse ? WriteFile(game.SavePath("Buildings"), "in the way")
                           : CreateFolder(game.SavePath("Buildings")));
    };
    refuseWriting(true);
    game->saveController->SaveBuildingsData();
    ASSERT_TRUE(notice.IsActive());
    // Hidden by hand, so that the last check passes only if a later refusal shows it again.
    notice.SetActive(false);
    SaveSystem::DeleteAllData();
    refuseWriting(false);
    // A save that succeeds ends the first spell, which makes the next refusal a new one.
    game->saveController->SaveBuildingsData();

    refuseWriting(true);
    game->saveController->SaveBuildingsData();
    EXPECT_TRUE(notice.IsActive());
}

TEST(Saves, TheWipeTakesOnlyTheSaveFolders) {
    TestGame game;
    // One file for each limit of the wipe: a folder nested too deep, a name that is no save, and a
    // save-like file outside Saves.
    const char* kept[] = {"Saves/Buildings/Old/Mill.json", "Saves/notes.txt", "DailyRewardData.json"};
    ASSERT_TRUE(CreateFolder(game.SavePath("Buildings/Old")));
    for (const char* name : kept) ASSERT_TRUE(WriteFile(game.DataFolder() / name, "{}"));
    // A wiped file must not come back from the version before it.
    const char* wiped[] = {"Buildings/Mill.json", "questData.json", "questData.json.prev"};
    for (const char* name : wiped) ASSERT_TRUE(WriteFile(game.SavePath(name), "{}"));

    // The game was never launched here, so the three planted files are all there is to count.
    EXPECT_EQ(SaveSystem::DeleteAllData(), 3);
    for (const char* name : kept) EXPECT_TRUE(FileExists(game.DataFolder() / name)) << name;
    for (const char* name : wiped) EXPECT_FALSE(FileExists(game.SavePath(name))) << name;
}

}  // namespace
}  // namespace tide
