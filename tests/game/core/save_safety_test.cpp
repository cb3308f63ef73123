// The real game, saving as hard as it can in a process of its own, on a device that lets it down.
// For 500 kills: unit_tests --gtest_filter='SaveSafety.*Killed*' --gtest_repeat=50

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/find.h"
#include "engine/storage/settings.h"
#include "engine/ui/button.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/game_data.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/save/save_controller.h"
#include "game/core/save/save_system.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/economy/buildings/building_upgrade_ui.h"
#include "game/economy/inventory/item_details_window.h"
#include "game/economy/trade/inventory_ui.h"
#include "game/economy/trade/store_manager.h"
#include "game/player/army/bots_upgrader.h"
#include "game/player/data/army_data.h"
#include "game/quests/chain/quest_complete_listener.h"
#include "game/quests/chain/quest_manager.h"
#include "game/quests/daily/daily_reward_data.h"
#include "game/quests/daily/daily_reward_manager.h"
#include "game/quests/daily/reward_container.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/tutorial/tutorial_script.h"
#include "game/sea/data/fleet.h"
#include "game/sea/harbor/cannon_manager_ui.h"
#include "game/sea/harbor/ship_manager_ui.h"
#include "tests/game/economy/island_fixture.h"
#include "tests/support/holdings.h"
#include "tests/support/test_game.h"

namespace tide {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

// Differs from the 0 and 1 that StartChild gives, so the parent can tell a skipped test from a
// failed one.
constexpr int kCannotRunHere = 77;

/// Accepts any well-formed record, or with a list around it, the settings.
struct AnyRecord {
    void Describe(Fields&) {}
};

// Each test starts from a folder that holds the save of an advanced game. Most play in a forked
// child, because they kill the process, limit it or take its rights away, none of which may touch
// the test runner. Parent and child share the folder on disk but not their memory, so results come
// back as an exit code or as files.
class SaveSafety : public testing::Test {
protected:
    SaveSafety() {
        PreparedSave save{.carried = {"Rifle"}, .level = 5, .ship = "gull", .cannons = {"IronCannon"}};
        // This temporary game is gone at the end of the statement, so no game is alive when a test
        // forks.
        TestGame(save.WithFinishedIsland(), {.dataFolder = folder.Path()});
    }

    /// The child's exit code tells whether its expectations held.
    static pid_t StartChild(const std::function<void()>& body) {
        // Text still in the buffer would be copied into the child and printed twice.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child != 0) return child;
        // An exception must not leave this function in the child, or it would carry on as a second
        // test runner.
        try {
            body();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        std::fflush(stdout);
        // Leaves without running destructors or exit handlers, which belong to the parent's copy
        // of the program. That is why the output is flushed by hand.
        _exit(HasFailure() ? 1 : 0);
    }

    static int AwaitChild(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal gives the negative signal number, such as -9 for SIGKILL,
        // which cannot be mixed up with an exit code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

    /// The texts of the saves and the settings, and of any file that was set aside.
    static std::map<Path, std::string> SavedFiles(const Path& dataFolder) {
        std::map<Path, std::string> files;
        for (const Path& path : fs::recursive_directory_iterator(dataFolder)) {
            if (path.extension() == ".json" || path.extension() == ".bad") files[path] = *ReadFile(path);
        }
        return files;
    }

    /// Writes every file, with the wood and the money at `count`.
    static void SaveEverything(TestGame& game, int count) {
        game->resourcesData->SetResourceAmount("wood", count);
        game->gameData->money = count;
        SaveController& saves = *game->saveController;
        saves.SaveProgress();
        saves.SaveGridsData();
        saves.SaveScrollsData();
        saves.SavePerksData();
        saves.SaveArmyData();
        saves.SaveWaveData();
        saves.SaveSpentMaterial();
        Settings::SetInt("Count", count);
    }

    static void ExpectProgress(TestGame& game, int count) {
        EXPECT_THAT(game.Errors(), IsEmpty());
        // At least, not exactly: a kill may come after this file took the next count but before
        // that count was noted as saved.
        EXPECT_GE(game->resourcesData->GetResourceAmount("wood"), count);
        EXPECT_GE(game->gameData->money, count);
        EXPECT_TRUE(game.Owned("Rifle"));
        EXPECT_TRUE(game->playerShipsData->GetEquippedShip()->HasCannon());
    }

    /// Launches, plays and quits while no write can succeed, then checks that the old save is as it was.
    static void ExpectToSurvive(const Path& dataFolder, const std::function<void()>& spoil,
                                const std::function<void()>& repair) {
        TestGame game({.dataFolder = dataFolder});
        const auto before = SavedFiles(dataFolder);
        // Swallows the many expected complaints about failed writes. The checks below read the
        // game's own log instead.
        testing::internal::CaptureStderr();
        spoil();
        // Launching while writes fail shows that reading the old save does not depend on writing.
        game.Launch();
        SaveEverything(game, 99);
        game.RunSeconds(1);
        // Must come before the repair, or a save made on quitting would succeed and change the
        // files.
        game.Quit();
        repair();
        testing::internal::GetCapturedStderr();

        EXPECT_TRUE(game.Logged("resources.json was not saved"));
        EXPECT_FALSE(game.Logged("GameData Saved"));
        EXPECT_EQ(SavedFiles(dataFolder), before);
        // ExpectProgress wants a log without errors, so those of the failed saves are cleared
        // first.
        game.ClearLog();
        game.Launch();
        ExpectProgress(game, 0);
    }

    /// Plays `move` in a child that is killed as soon as it has replaced its `writes`-th file, and leaves the files
    /// as the kill found them in `dataFolder`. False when the move made fewer writes.
    static bool KillAfterWrites(const Path& dataFolder, int writes, const std::function<void(TestGame&)>& prepare,
                                const std::function<void(TestGame&)>& move) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            IslandGame game({.dataFolder = dataFolder});
            game.Launch();
            prepare(game);
            // Tracing starts after the preparation, so its writes are not counted. The stop hands
            // control to the parent, which then steps the child from call to call. Only the
            // calling thread is traced, so the moves must save on that thread.
            ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
            raise(SIGSTOP);
            move(game);
            std::fflush(stdout);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child that ended here without stopping failed in its launch or preparation. The false
        // also ends the caller's loop.
        if (!WIFSTOPPED(status)) return ADD_FAILURE() << "the move could not be prepared", false;
        // The first option marks system call stops with an extra bit, to tell them from a real
        // SIGTRAP. The second kills the child if this process ends first.
        ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
        bool entering = true;
        for (int renames = 0, signal = 0;;) {
            // Runs the child to its next system call stop and hands on the signal that stopped it
            // last, or none if it was zero.
            ptrace(PTRACE_SYSCALL, child, nullptr, signal);
            waitpid(child, &status, 0);
            // The child has ended, so the move finished with fewer renames than asked for.
            if (!WIFSTOPPED(status)) return false;
            // A system call stop reports SIGTRAP with the 0x80 bit and must not be passed on. Any
            // other signal goes back to the child at the next step.
            signal = WSTOPSIG(status) == (SIGTRAP | 0x80) ? 0 : WSTOPSIG(status);
            // Each call stops twice, on entry and on exit. The exchange returns the old value, so
            // entries are skipped and exits looked at. A signal is tested first and leaves the
            // alternation as it was.
            if (signal != 0 || std::exchange(entering, !entering)) continue;
            // A file is replaced when the text written beside it is renamed over it.
            user_regs_struct registers{};
            ptrace(PTRACE_GETREGS, child, nullptr, &registers);
            // On x86-64 the result overwrites rax on exit, so the call's number has to be read
            // from orig_rax.
            const auto call = static_cast<long>(registers.orig_rax);
            const bool renamed = call == SYS_rename || call == SYS_renameat || call == SYS_renameat2;
            // A rename that failed replaced nothing and is not counted. With `writes` at 2 the
            // first success only raises the count, and the second kills the child before it runs
            // another instruction of its own.
            if (renamed && static_cast<long>(registers.rax) == 0 && ++renames == writes) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                return true;
            }
        }
    }

    /// Without its capabilities, root is bound by permissions like any other user.
    static void DropCapabilities() {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        // Version 3 spreads the capability bits over two structures. With all of them zero none is
        // left, and the process cannot take them back, so this must run in a child.
        __user_cap_data_struct none[2]{};
        ASSERT_EQ(syscall(SYS_capset, &header, none), 0);
    }

    /// Launches the game in a child that has no more rights than a user, plays `body` there and expects it to pass.
    void PlayAsAUser(const std::function<void(TestGame&)>& body) const {
        const pid_t child = StartChild([&] {
            // Comes before the launch, so that the whole game runs without rights over the
            // folder's permissions.
            DropCapabilities();
            TestGame game({.dataFolder = folder.Path()});
            game.Launch();
            body(game);
        });
        EXPECT_EQ(AwaitChild(child), 0);
    }

    void ChangeWriting(fs::perm_options change) const {
        // Replacing a file by renaming needs write permission on its folder, not on the file, so
        // folders are changed along with their contents. Reading stays allowed, which the walk
        // below and the game's launch need.
        fs::permissions(folder.Path(), fs::perms::owner_write, change);
        for (const Path& path : fs::recursive_directory_iterator(folder.Path())) {
            fs::permissions(path, fs::perms::owner_write, change);
        }
    }

    // The child ends by _exit or a kill and does not destroy its copy of this object, so the
    // folder stays for the parent to examine.
    TempFolder folder;
};

TEST_F(SaveSafety, AGameKilledWhileSavingFindsEveryFileWhole) {
    constexpr int kKills = 10;
    constexpr int kLongestRunMicroseconds = 20'000;
    // What the child tells the parent. It must outlast a kill, so it lives in shared memory.
    struct Progress {
        std::atomic<int> saved = 0;  ///< The last count that reached every file.
        std::atomic<bool> saving = false;
    };
    // A shared mapping stays common to both processes after the fork, while ordinary memory would
    // become a separate copy.
    void* page = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Progress& progress = *new (page) Progress;
    const std::size_t fileCount = SavedFiles(folder.Path()).size();

    for (int kills = 0; kills < kKills; ++kills) {
        // Reset before the fork, or the flag left by the last child would let the kill come during
        // the launch.
        progress.saving = false;
        const pid_t child = StartChild([&] {
            TestGame game({.dataFolder = folder.Path()});
            game.Launch();
            ExpectProgress(game, progress.saved);
            // The count goes up only after everything was saved, so it can lag behind the files
            // but not run ahead of them.
            for (; !HasFailure(); ++progress.saved) {
                progress.saving = true;
                SaveEverything(game, progress.saved + 1);
                game.RunFrames();
            }
        });
        while (!progress.saving) {
            // Zero means the child is still running. One that failed and ended would otherwise
            // leave this loop waiting for ever.
            ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the launch after " << kills << " kills failed";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A random delay below 20 milliseconds spreads the kills over different points of the
        // saving.
        std::this_thread::sleep_for(std::chrono::microseconds(std::random_device()() % kLongestRunMicroseconds));
        kill(child, SIGKILL);
        // A child that failed an expectation would have exited with 1 before the signal came.
        ASSERT_EQ(AwaitChild(child), -SIGKILL);

        const auto files = SavedFiles(folder.Path());
        // Files set aside may add to the number, but none may be missing.
        EXPECT_GE(files.size(), fileCount);
        for (const auto& [path, text] : files) {
            AnyRecord record;
            std::vector<AnyRecord> list;
            ASSERT_TRUE(FromJson(text, record) || FromJson(text, list)) << path << " holds " << text;
        }
    }
    TestGame game({.dataFolder = folder.Path()});
    game.Launch();
    ExpectProgress(game, progress.saved);
    munmap(page, sizeof(Progress));
}

/// How many of an item the player owns, in the bag and on the ships.
int Holding(const TestGame& game, std::string_view name) {
    int count = 0;
    // The item is tested first, so the item data of one that is refused is not read.
    const auto isNamed = [name](const ItemPtr& item) { return IsFitted(item) && item->baseItemData->itemName == name; };
    for (const ItemPtr& item : game->inventoryData->itemInstances) count += isNamed(item);
    for (const ShipPtr& ship : game->playerShipsData->ownedShips)
        count += std::ranges::count_if(ship->equippedCannons, isNamed);
    return count;
}

// Each move is killed after each of its writes in turn. What moves may then be found on both sides, never on neither.
TEST_F(SaveSafety, AKillBetweenTheWritesOfAMoveNeverLosesWhatMoves) {
    // These helpers take the game and search it at each call, because the preparation and the move
    // run in a child and the check in a later launch.
    const auto fitting = [](TestGame& game) -> CannonManagerUI& {
        return *game->harborPanel->Get<ShipManagerUI>()->cannonManagerUI;
    };
    const auto store = [](TestGame& game) -> StoreManager& { return *game->weaponStore->Get<StoreManager>(); };
    const auto pick = [](const InventoryUI& grid, std::string_view name) {
        for (SlotButton* slot : grid.contentGrid->GetAllInChildren<SlotButton>()) {
            if (slot->Item()->baseItemData->itemName == name) return slot->button->onClick.Raise();
        }
        ADD_FAILURE() << "no " << name << " to pick";
    };
    const auto rewards = [](TestGame&) -> DailyRewardManager& { return *FindFirst<DailyRewardManager>(Among::All); };
    const auto money = [](const TestGame& game) { return game->resourcesData->GetResourceAmount("money"); };
    // Read once from the untouched save. The game is closed again before the first fork.
    const int squadLevel = [&] {
        TestGame game({.dataFolder = folder.Path()});
        game.Launch();
        return game->armyData->healthLevel;
    }();
    // `prepare` runs untraced in the child, `move` runs there until the kill, and `isWhole` judges
    // a new launch from the files left behind.
    struct Move {
        const char* name;
        std::function<void(TestGame&)> prepare, move;
        std::function<bool(TestGame&)> isWhole;
    };
    const Move moves[] = {
        {"a cannon that takes the place of another",
         [&](TestGame& game) {
             game->inventoryData->AddItem(
                 std::make_shared<ItemInstance>(*game->allItemsData->GetItemByName("SwivelGun")));
             // Saved before the move starts, so both guns are on disk whichever write is the last.
             // Afterwards each must be found exactly once, on the ship or in the bag.
             game->saveController->SaveInventoryData();
             fitting(game).Open(game->playerShipsData->GetEquippedShip());
         },
         [&](TestGame& game) { fitting(game).InstallCannon(game.Owned("SwivelGun"), 0); },
         [](TestGame& game) { return Holding(game, "IronCannon") == 1 && Holding(game, "SwivelGun") == 1; }},
        {"a cannon that a quest fits in the place of another",
         [](TestGame& game) {
             ItemData_Scriptable& gun = *game->allItemsData->GetItemByName("SwivelGun");
             game->inventoryData->AddItem(std::make_shared<ItemInstance>(gun));
             game->saveController->SaveInventoryData();
             // Slot 0 already holds the ship's cannon, so completing the quest makes the listener
             // exchange the two, as the harbour window does above.
             auto& listener = Object::Create("Listener").Add<QuestCompleteListener>();
             listener.action = QuestCompleteListener::CompleteAction::EquipCannonToShip;
             listener.cannonToEquip = &gun;
             listener.preferredSlotIndex = 0;
         },
         [](TestGame&) { QuestManager::OnQuestCompletedStatic().Raise({.questID = "any"}); },
         [](TestGame& game) { return Holding(game, "IronCannon") == 1 && Holding(game, "SwivelGun") == 1; }},
        {"a cannon taken off", [&](TestGame& game) { fitting(game).Open(game->playerShipsData->GetEquippedShip()); },
         [&](TestGame& game) { fitting(game).RemoveCannon(0); },
         [](TestGame& game) { return Holding(game, "IronCannon") == 1; }},
        {"a hammer bought",
         [&](TestGame& game) {
             // Known money makes the check simple: either all 100 is still there or the hammer is.
             // The hammer must therefore reach the disk no later than its price.
             game->resourcesData->SetResourceAmount("money", 100);
             game->saveController->SaveResources();
             store(game).object().SetActive(true);
             game.RunFrames();
             pick(*store(game).shopInventoryUI, "StoneHammer");
         },
         [&](TestGame& game) { store(game).detailsWindow->tradeButton->onClick.Raise(); },
         [&](TestGame& game) { return money(game) == 100 || game.Owned("StoneHammer"); }},
        {"a rifle sold",
         [&](TestGame& game) {
             store(game).object().SetActive(true);
             game.RunFrames();
             // The other way round from buying: the money must be on disk no later than the
             // rifle's removal.
             pick(*store(game).playerInventoryUI, "Rifle");
         },
         [&](TestGame& game) { store(game).detailsWindow->tradeButton->onClick.Raise(); },
         [&](TestGame& game) { return money(game) > 0 || game.Owned("Rifle"); }},
        {"a sawmill upgraded",
         [](TestGame& game) {
             // Fifty of each material is the mark of an upgrade not yet paid for. If boards are
             // missing, the higher level must already have been saved.
             for (const char* name : {"Board", "Stone", "Ironplate"}) game->resourcesData->SetResourceAmount(name, 50);
             game->saveController->SaveResources();
             BuildingUpgradeUI::Instance()->Show(*IslandGame::Site("Sawmill").buildingData, {});
         },
         [](TestGame&) { BuildingUpgradeUI::Instance()->upgradeButton->onClick.Raise(); },
         [](TestGame& game) {
             return game->resourcesData->GetResourceAmount("Board") == 50 ||
                    IslandGame::Site("Sawmill").buildingData->buildingLevel > 0;
         }},
        {"a stronger squad",
         [](TestGame& game) {
             // This is the money in the game data, which is a different number from the "money"
             // among the resources used by the store.
             game->gameData->money = 1000;
             game->saveController->SaveGameData();
         },
         [](TestGame& game) { game->armyUpgrade->Get<BotsUpgrader>()->UpgradeButton("Health"); },
         [&](TestGame& game) { return game->gameData->money == 1000 || game->armyData->healthLevel > squadLevel; }},
        {"a daily reward claimed",
         [&](TestGame& game) {
             rewards(game).object().SetActive(true);
             game.RunFrames(3);
         },
         [&](TestGame& game) { rewards(game).rewardsObject[0]->rewardButton->onClick.Raise(); },
         [](TestGame& game) {
             // Claims are read straight from the file. A recorded claim requires that the wood was
             // written by then.
             DailyRewardData claims;
             LoadRecord(game.DataFolder() / "DailyRewardData.json", claims);
             return claims.claimedDays.empty() || game->resourcesData->GetResourceAmount("wood") > 0;
         }},
    };
    for (const Move& move : moves) {
        // Kills after the first write, then after the second, and so on, until the move finishes
        // before the kill is due. The number of writes thus need not be known here.
        for (int writes = 1;; ++writes) {
            const TempFolder run;
            // Every attempt starts from the same save, so one kill cannot affect the next.
            fs::copy(folder.Path(), run.Path(), fs::copy_options::recursive);
            if (!KillAfterWrites(run.Path(), writes, move.prepare, move.move)) break;
            TestGame game({.dataFolder = run.Path()});
            game.Launch();
            EXPECT_TRUE(move.isWhole(game)) << move.name << ", killed after " << writes << " writes";
            EXPECT_THAT(FaultInHoldings(), IsEmpty()) << move.name;
        }
    }
}

TEST_F(SaveSafety, AKillInTheMiddleOfARefitLeavesTheCannonInOnePlace) {
    TestGame game({.dataFolder = folder.Path()});
    game.Launch();
    // Puts the cannon in the bag while the ship still holds it, as a kill between the two writes
    // would. The next launch must remove the double and leave the cannon on the ship.
    game->inventoryData->AddItem(game->playerShipsData->GetEquippedShip()->equippedCannons.front());
    game.Launch();
    EXPECT_THAT(FaultInHoldings(), IsEmpty());
    ExpectProgress(game, 0);
}

TEST_F(SaveSafety, WritesThatAreCutShortLeaveTheOldSave) {
    const auto limitFilesTo = [](rlim_t bytes) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit changes. The hard one stays as it was, so an unprivileged process
        // can raise the limit again, and infinity comes down to that maximum.
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    const pid_t child = StartChild([&] {
        // By default this signal ends the process at the first write past the limit. Ignored, it
        // lets the write fail with an error that the game has to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        ExpectToSurvive(
            folder.Path(), [&] { limitFilesTo(10); }, [&] { limitFilesTo(RLIM_INFINITY); });
    });
    EXPECT_EQ(AwaitChild(child), 0);
}

TEST_F(SaveSafety, AFullDiskLeavesTheOldSave) {
    const TempFolder disk;
    const int result = AwaitChild(StartChild([&] {
        // The child gets its own mount table, made private so that the small disk does not show up
        // outside it. The mount vanishes with the child.
        const bool mounted = unshare(CLONE_NEWNS) == 0 && mount("", "/", "", MS_REC | MS_PRIVATE, nullptr) == 0 &&
                             mount("disk", disk.Path().c_str(), "tmpfs", 0, "size=1m") == 0;
        if (!mounted) _exit(kCannotRunHere);
        fs::copy(folder.Path(), disk.Path(), fs::copy_options::recursive);
        const Path ballast = disk.Path() / "ballast";
        // The ballast is as large as the whole disk, which already holds the save, so it fills
        // what is left. Removing it makes room again.
        ExpectToSurvive(
            disk.Path(), [&] { std::ofstream(ballast) << std::string(1 << 20, 'x'); }, [&] { fs::remove(ballast); });
    }));
    if (result == kCannotRunHere) GTEST_SKIP() << "Mounting a small disk takes privileges that this run lacks.";
    EXPECT_EQ(result, 0);
}

TEST_F(SaveSafety, AReadOnlyFolderLeavesTheOldSave) {
    const pid_t child = StartChild([&] {
        // Root may write whatever the permission bits say, so without this step nothing would
        // fail.
        DropCapabilities();
        ExpectToSurvive(
            folder.Path(), [&] { ChangeWriting(fs::perm_options::remove); },
            [&] { ChangeWriting(fs::perm_options::add); });
    });
    EXPECT_EQ(AwaitChild(child), 0);
}

TEST_F(SaveSafety, WhatIsEarnedWhileTheFolderIsReadOnlyIsWrittenOnceItCanBe) {
    PlayAsAUser([&](TestGame& game) {
        const int wood = game->resourcesData->GetResourceAmount("wood");
        ChangeWriting(fs::perm_options::remove);
        game->resourcesData->AddResource("wood", 7);
        game->saveController->SaveResources();
        // The first failed save must bring up a notice. It is closed here, and the later failures
        // must not open it again.
        Object* notice = FindNamed("CannotSave");
        ASSERT_TRUE(notice);
        notice->SetActive(false);
        game->gameData->money += 30;
        game->saveController->SaveGameData();
        game->inventoryData->AddItem(std::make_shared<ItemInstance>(*game->allItemsData->GetItemByName("Bow")));
        game->saveController->SaveInventoryData();
        // Saved while the disk refuses it and not saved again by hand below, so it must be
        // remembered until a write succeeds.
        const int squad = ++game->armyData->armyCountLevel;
        game->saveController->SaveArmyData();

        // Changing scenes must not bring back the old values that are still on disk.
        game.RaidAndReturn();
        EXPECT_FALSE(notice->IsActive()) << "told once";
        EXPECT_EQ(game->resourcesData->GetResourceAmount("wood"), wood + 7);
        // Writing is possible again before the game quits, and nothing is saved by hand, so what
        // was refused must be written from here on.
        ChangeWriting(fs::perm_options::add);
        game.Quit();

        game.Launch();
        EXPECT_EQ(game->resourcesData->GetResourceAmount("wood"), wood + 7);
        EXPECT_EQ(game->gameData->money, 30);
        EXPECT_TRUE(game.Owned("Bow"));
        EXPECT_EQ(game->armyData->armyCountLevel, squad) << "with the first save that could be made";
        EXPECT_FALSE(FindNamed("CannotSave"));
    });
}

TEST_F(SaveSafety, ADailyClaimThatTheDiskRefusedIsNotOfferedAgainAfterATrip) {
    PlayAsAUser([&](TestGame& game) {
        // This reference is used again after each trip, so the manager has to outlive the change
        // of scene.
        DailyRewardManager& rewards = *FindFirst<DailyRewardManager>(Among::All);
        const auto openAfterTrip = [&] {
            rewards.object().SetActive(false);
            game.RaidAndReturn();
            rewards.object().SetActive(true);
            game.RunFrames(3);
        };
        rewards.object().SetActive(true);
        game.RunFrames(3);
        ChangeWriting(fs::perm_options::remove);
        // The claim is made while the disk refuses it, so at first it exists only in memory. The
        // trip must not replace it with the older record.
        rewards.rewardsObject[0]->rewardButton->onClick.Raise();
        openAfterTrip();
        EXPECT_FALSE(rewards.rewardsObject[0]->rewardButton->interactable);
        ChangeWriting(fs::perm_options::add);
        // The second trip, with writing allowed, gives the game the chance to store the claim. The
        // file itself is read after quitting.
        openAfterTrip();
        game.Quit();

        DailyRewardData claims;
        LoadRecord(game.DataFolder() / "DailyRewardData.json", claims);
        EXPECT_EQ(claims.claimedDays, std::vector{1}) << "written once it could be";
    });
}

TEST_F(SaveSafety, ATutorialStepThatTheDiskRefusedIsNotUndoneByTheReturnHome) {
    PlayAsAUser([&](TestGame& game) {
        ChangeWriting(fs::perm_options::remove);
        // Step 30 reaches memory but not the disk. If the return home read the file again, the
        // tutorial would fall back to an earlier step.
        game->tutorialScript->tutorialSavedData.tutorialIndex = 30;
        game->saveController->SaveTutorialData();
        game.RaidAndReturn();
        EXPECT_EQ(game->tutorialScript->tutorialSavedData.tutorialIndex, 30);
        // Given back before the child ends, since the parent needs write permission to clear the
        // folder away.
        ChangeWriting(fs::perm_options::add);
    });
}

}  // namespace
}  // namespace tide
