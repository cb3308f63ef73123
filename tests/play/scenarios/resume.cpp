// Quits, launches again and dies at awkward moments, and still gets to the end.

#include <fmt/format.h>

#include "engine/math/random.h"
#include "engine/scene/find.h"
#include "game/core/data/tags.h"
#include "game/economy/data/building_data.h"
#include "game/player/character/player.h"
#include "game/quests/chain/quest_manager.h"
#include "game/quests/data/quest_data.h"
#include "game/sea/data/fleet.h"
#include "tests/play/game.h"
#include "tests/play/scenario.h"
#include "tests/play/skills/fighting.h"
#include "tests/play/skills/island.h"
#include "tests/play/skills/items.h"
#include "tests/play/skills/questing.h"
#include "tests/play/skills/tutorial.h"
#include "tests/support/prepared_save.h"

namespace tide {
namespace {

// Up to here a relaunch goes back to task 0, and from here on it resumes the task that was under
// way.
constexpr int kFirstOfChapterTwo = 6;
constexpr int kLastOfTutorial = 21;
constexpr int kPastEveryTask = 35;

// Also stops on a negative task, which means that no task is left, so a caller that needs this
// very task must check for it afterwards.
void PlayUpTo(Autoplayer& player, int task) {
    PlayTutorialUntil(player, [task] { return TutorialTask() >= task || TutorialTask() < 0; });
}

/// Stops at a moment that the seed picks, unless the task is over first.
void PlaySomeOf(Autoplayer& player, int task, float mostSeconds) {
    const double stopAt = player.SecondsPlayed() + Random().Range(0.0f, mostSeconds);
    PlayTutorialUntil(player, [&] { return TutorialTask() != task || player.SecondsPlayed() >= stopAt; });
}

// Launches on whatever the run so far has saved. An expected task of -1 stands for a tutorial that
// is over.
void Relaunch(Autoplayer& player, int expectedTask) {
    player.Launch();
    player.Wait(0.5f);
    player.Expect(TutorialTask() == expectedTask, fmt::format("to resume at task {}", expectedTask));
}

// The task must be one with enemies. Waiting for the tutorial's UI as well as the task number puts
// the death inside the running task, not in the change from one to the next.
void DieIn(Autoplayer& player, int task) {
    PlayTutorialUntil(player, [task] { return TutorialTask() == task && Game().tutorialUiGO->IsActive(); });
    DieFighting(player, 180);
    player.Expect(!Game().player->alive, fmt::format("a death in task {}", task));

    // Playing on carries him through his return. The same task number and a living enemy together
    // show that the task was set up again rather than skipped or left empty.
    PlayTutorialUntil(player, [] { return Game().player->alive && Game().tutorialUiGO->IsActive(); });
    player.Expect(TutorialTask() == task && FindWithTag(tags::kEnemy), "the task to begin again, with its enemies");
}

// Quits somewhere in each of tasks 0 to 5 and expects task 0 after each launch. PlayUpTo therefore
// replays the chapter from its start on each round: for task 3 it goes through 0, 1 and 2 again.
void ResumeChapterOne(Autoplayer& player) {
    player.Launch();
    for (int task = 0; task < kFirstOfChapterTwo; ++task) {
        PlayUpTo(player, task);
        PlaySomeOf(player, task, 8);
        Relaunch(player, 0);
    }
    // Quits once more when the ship is no longer unlocked, the state that a chapter starting over
    // has to undo.
    PlayTutorialUntil(player, [] { return !BuildingNamed("Ship").buildingUnlocked; });
    Relaunch(player, 0);
    PlayUpTo(player, 1);
    player.Expect(SiteOf("Ship").IsActive(), "a chapter that starts over to have its ship back");

    // A death, unlike a relaunch, keeps the task, so he can die in 2 and go on to 4 in the same
    // run.
    DieIn(player, 2);
    DieIn(player, 4);
    player.Expect(FindNamed("EvilShip(Clone)") && FindNamed("Evil_Hero(Clone)"), "the ship and its captain to be back");
}

// Carries on in the game that chapter one left running. Each task is relaunched at its start and,
// if it is still going after a random stretch, once more in the middle.
void ResumeChapterTwo(Autoplayer& player) {
    for (int task = kFirstOfChapterTwo; task <= kLastOfTutorial; ++task) {
        PlayUpTo(player, task);
        // The last two are over as soon as he is home, so a run of moves may have passed them.
        if (TutorialTask() != task) continue;
        Relaunch(player, task);
        // Task 9 is cut at a chosen moment instead of a random one: the axe is already his but the
        // task isn't over. The count of one axe at the end shows that resuming here gave him no
        // second one.
        if (task == 9) PlayTutorialUntil(player, [] { return CountOfGear("StoneAxe") > 0; });
        if (task == 16) DieIn(player, task);
        if (task != 9) PlaySomeOf(player, task, 14);
        // The random stretch may have finished the task, and then a relaunch would rightly resume
        // at a later one.
        if (TutorialTask() == task) Relaunch(player, task);
    }
    PlayTutorial(player);
    player.Expect(CountOfGear("StoneAxe") == 1 && CountOfGear("StonePickaxe") == 1, "one of each tool");
    Relaunch(player, -1);
}

// Needs a current quest, as it reads its ID before anything else. Progress may be higher after the
// launch, but not lower.
void RelaunchInQuest(Autoplayer& player) {
    // By value: the quests themselves go with the run.
    const std::string questID = CurrentQuest()->questID;
    const int progress = Game().questManager->currentProgress;
    player.Launch();
    player.Wait(0.5f);
    player.Expect(CurrentQuest() && CurrentQuest()->questID == questID, "to resume at the quest " + questID);
    player.Expect(Game().questManager->currentProgress >= progress, "the progress of " + questID + " to be kept");
}

/// Quits at the start of every quest, with the last one's reward still unclaimed, and once more on the way.
void ResumeQuests(Autoplayer& player) {
    while (CurrentQuest()) {
        RelaunchInQuest(player);
        // Fetched after the relaunch, because a pointer from the run before would be stale. It is
        // compared below within the same run.
        const QuestData_Scriptable* quest = CurrentQuest();
        const double stopAt = player.SecondsPlayed() + Random().Range(0.0f, 40.0f);
        PlayQuest(player, [&] { return player.SecondsPlayed() >= stopAt; });
        // If the quest was finished before the chosen moment, the next round relaunches at the
        // start of its successor, or the loop ends when there is none.
        if (CurrentQuest() != quest) continue;
        RelaunchInQuest(player);
        PlayQuest(player);
    }
    player.Launch();
    player.Wait(0.5f);
    player.Expect(!CurrentQuest(), "a finished story to stay finished");
    player.Expect(Game().playerShipsData->KnownShips().size() == 3, "each ship to have been given once");
}

}  // namespace

// The three parts share one save and must run in this order, each taking over where the last one
// stopped.
SCENARIO(resume) {
    ResumeChapterOne(player);
    ResumeChapterTwo(player);
    ResumeQuests(player);
}

// Only a save that already points at them reaches the tasks after the tutorial's end.
SCENARIO(resume_late_tasks) {
    PreparedSave{.resources = {{"Board", 30}},
                 .worn = {"StoneAxe", "StonePickaxe"},
                 .level = 3,
                 .openAreas = {0, 1, 2, 3, 4},
                 .built = {"WorkBench"},
                 .tutorialTask = kLastOfTutorial + 1}
        .Write();
    for (int task = kLastOfTutorial + 1; task < kPastEveryTask; ++task) {
        // Resuming at exactly this task also shows that the end of the one before was saved. The
        // loop covers tasks 22 to 34.
        Relaunch(player, task);
        PlayUpTo(player, task + 1);
    }
    for (const char* building : {"IronPress", "Wreck", "IronMiner"}) {
        player.Expect(BuildingNamed(building).buildingUnlocked, fmt::format("{} to stand", building));
    }
}

}  // namespace tide
