/*
 * Plays the tutorial by looking at the game's state afresh before each move. PlayTutorialUntil
 * holds one KeepOn per task, and its step, MakeAMove, first clears what stands in the way
 * (loading, prompts, stray windows, trips) and only then lets PursueGoal choose the work by the
 * task's number. Between moves it carries over just the number of the last task pictured.
 * AnswerPrompt serves twice, as an early step of each move and as the player's `onInterrupted`
 * while the tutorial is played.
 */
#include "tests/play/skills/tutorial.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/interface.h"
#include "game/core/data/tags.h"
#include "game/core/scenes/loading_screen.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/economy/buildings/buildings_manager.h"
#include "game/economy/nodes/resource_script.h"
#include "game/player/character/player.h"
#include "game/player/character/player_combat.h"
#include "game/player/data/perks_data.h"
#include "game/quests/guidance/mission_pointer_ui.h"
#include "game/quests/tutorial/tutorial_script.h"
#include "game/quests/tutorial/tutorial_widgets.h"
#include "tests/play/autoplayer.h"
#include "tests/play/game.h"
#include "tests/play/skills/fighting.h"
#include "tests/play/skills/gathering.h"
#include "tests/play/skills/island.h"
#include "tests/play/skills/items.h"
#include "tests/play/skills/supplies.h"
#include "tests/play/skills/travel.h"

namespace tide {
namespace {

// Limits a whole task in PlayTutorialUntil, and also the Gather inside tasks 23, 29 and 32.
constexpr float kTaskTimeout = 300;
constexpr float kReadingTime = 0.4f;
constexpr float kOnSpot = 0.4f;
constexpr float kAtWork = 1.65f;

void ShotOfTask(Autoplayer& player, std::string_view what) {
    player.Shot(fmt::format("task{:02}-{}", TutorialTask(), what));
}

// While this panel is up, MakeAMove neither pursues the goal nor heads home; claiming is left to
// AnswerPrompt.
bool IsRewardUp() {
    return Game().taskCompletedPanel->IsActive();
}

/// Plays one frame of walking up to a place, or of standing there.
void StandAt(Autoplayer& player, Vec3 place, float reach) {
    player.DistanceTo(place) > reach ? player.StepToward(place) : player.LiftFinger();
}

// Chooses the nearest thing anew on each call, so once one is used up he turns to the next. The
// check for an empty list is needed because `std::ranges::min` must not be given an empty range.
void WorkAtNearest(Autoplayer& player, const std::vector<Object*>& things) {
    const auto distance = [&player](const Object* thing) { return player.DistanceTo(thing->Position()); };
    if (!things.empty()) StandAt(player, std::ranges::min(things, {}, distance)->Position(), kAtWork);
}

// The list is rebuilt on each call because a node stops being ripe once it is collected.
void Harvest(Autoplayer& player, ResourceType kind) {
    std::vector<Object*> ripe;
    for (ResourceScript* node : FindAll<ResourceScript>()) {
        if (node->resourceType == kind && node->CanCollect()) ripe.push_back(&node->object());
    }
    WorkAtNearest(player, ripe);
}

void FollowPointer(Autoplayer& player) {
    if (const Object* goal = Game().missionPointerUI->target) StandAt(player, goal->Position(), kOnSpot);
}

void Fight(Autoplayer& player) {
    FightUntil(player, "the task's enemies", [] { return !FindWithTag(tags::kEnemy); });
}

// Does nothing until the perks panel is open and a main point is left to spend; it does not open
// the panel itself.
void SpendAPerkPoint(Autoplayer& player) {
    if (!Game().perksPanel->IsActive() || Game().perksData->mainPerksPoint == 0) return;
    ShotOfTask(player, "perks");
    player.Tap("PerksPanel/Warrior");
    player.Tap("PerksPanel/Unlock");
}

// `total` includes the plates he already has. Wanting 10 and owning 4, he asks for iron for the
// other 6, while Produce is given the full 10.
void PressPlates(Autoplayer& player, int total) {
    if (Owned("Ironplate") >= total) return;
    Gather(player, ResourceType::Iron, total - Owned("Ironplate"));
    Produce(player, "IronPress", total);
}

// A batch counts as two bolts and one plate, and an odd remainder is rounded up. Wanting 5 and
// owning 2 gives (5 - 2 + 1) / 2 = 2 batches, hence 2 plates. Owning enough gives zero or less,
// and nothing is made.
void CraftBolts(Autoplayer& player, int total) {
    const int batches = (total - Owned("Bolt") + 1) / 2;
    if (batches <= 0) return;
    PressPlates(player, batches);
    Craft(player, "Bolt", batches);
}

// `task` is the index into the tutorial's level data as well as the case. Numbers with no case,
// such as 3, 7, 20 and 21, get no move here and rely on the earlier steps of MakeAMove.
void PursueGoal(Autoplayer& player, int task) {
    const TutorialLevelData& goal = Game().tutorialScript->tutorialData.tutorialLevelData[task];
    switch (task) {
        case 0:
        case 11:
        case 14: return Harvest(player, goal.resourceType);
        case 1:
        case 5:
        case 8:
        case 9:
        case 13: return FollowPointer(player);
        case 2:
        case 4:
        case 16: return Fight(player);
        case 6:
        case 10:
        case 12:
        case 15:
        case 18:
        case 28:
        case 31: return WorkAtNearest(player, FindAllWithTag(tags::kDestroyable));
        case 17: return SpendAPerkPoint(player);
        case 19: return TravelToDungeon(player);
        case 22: return Build(player, BuildingNamed("IronPress"));
        case 26: return Build(player, BuildingNamed("Wreck"));
        case 30: return Build(player, BuildingNamed("IronMiner"));
        case 23:
        case 29:
        case 32: return Gather(player, goal.resourceType, goal.taskToCollect, kTaskTimeout);
        case 24: return PressPlates(player, goal.taskToCollect);
        case 25: return CraftBolts(player, goal.taskToCollect);
        case 27:
        case 33: return TravelToIsland(player);
        default: return;
    }
}

/// Closes a window that the task has no use for.
bool CloseStrayWindow(Autoplayer& player, int task) {
    // Tasks 9 and 13 need the crafting panel, so it does not count as stray during them.
    const bool crafting = (task == 9 || task == 13) && Game().craftingPanel->IsActive();
    if (Game().tutorialScript->tapShield->IsActive()) return false;
    if (MissionPointerUI::ModalWindowsOpen() == 0 || crafting) return false;
    // Closes one window per call at most, passing over buttons that cannot be tapped now. The true
    // it returns ends the move, so a second window waits for the next one.
    for (const char* name : {"Close", "InventoryClose", "PerksButton_Back"}) {
        for (const Object* button : player.FindShown(name)) {
            if (!player.CanTap(*button)) continue;
            // At once, as a lesson may be about to lock it.
            player.TapAt(button->Get<Element>()->ScreenRect().Center());
            return true;
        }
    }
    return false;
}

/// `lookedAt` is the last task of which a picture was taken.
void MakeAMove(Autoplayer& player, int& lookedAt) {
    GamePlayController& game = Game();
    const int task = TutorialTask();
    // AnswerPrompt plays frames and taps, after which `task` may be out of date, so the move ends
    // there.
    if (game.scenesController->loadingScreen->object().IsActive() || AnswerPrompt(player)) return;
    if (CloseStrayWindow(player, task)) return;
    if (!game.player->alive || game.currentScene != CurrentScene::Base) {
        // A trip's task pays a moment after the arrival.
        player.Wait(1);
        // With the reward up he stays where he is, and the next move can claim it through
        // AnswerPrompt. Otherwise GoHome handles both a living hero on a trip and a dead one.
        return IsRewardUp() ? void() : GoHome(player);
    }
    if (game.moveHint->IsActive()) {
        player.Wait(1);
        ShotOfTask(player, "move");
        player.Push({0, 1});
        return;
    }
    if (IsRewardUp() || game.dialogPanelScript->object().IsActive()) return player.LiftFinger();
    const bool canAct =
        game.tutorialUiGO->IsActive() && game.player->control() && !game.player->playerCombat->cutSceneActive;
    if (!canAct) return player.LiftFinger();
    // `exchange` stores the new number and yields the old one. With 3 stored and task 4 current,
    // this move only takes the picture; the next finds 4 stored and goes to work.
    if (std::exchange(lookedAt, task) != task) {
        player.Wait(kReadingTime);
        return ShotOfTask(player, "goal");
    }
    PursueGoal(player, task);
}

}  // namespace

// The index alone cannot tell that the tutorial is over, so an inactive one is turned into -1,
// which PlayTutorial waits for.
int TutorialTask() {
    const TutorialData& progress = Game().tutorialScript->tutorialSavedData;
    return progress.tutorialIsActive ? progress.tutorialIndex : -1;
}

bool FollowFinger(Autoplayer& player) {
    for (Object* finger : {Game().fingerPoint, Game().tutorialScript->arrow}) {
        if (!finger->IsActive()) continue;
        player.Wait(kReadingTime);
        ShotOfTask(player, "finger");
        // Frames have passed since the first check, so the finger may be gone. The answer is still
        // true, as the move has been spent.
        if (finger->IsActive()) player.TapAt(Element::Of(*finger).ScreenRect().Center());
        return true;
    }
    return false;
}

bool AnswerPrompt(Autoplayer& player) {
    // Rewards come before talk, and talk before the finger. FindNamed may find nothing, hence the
    // null check.
    for (Object* claim : {&Game().claimButton->object(), FindNamed("ClaimCraftedItem")}) {
        if (!claim || !claim->IsActive() || !player.CanTap(*claim)) continue;
        player.Wait(0.4f);
        ShotOfTask(player, "reward");
        player.Tap(*claim);
        return true;
    }
    if (!Game().touchTheScreen->IsActive()) return FollowFinger(player);
    player.Wait(kReadingTime);
    ShotOfTask(player, "talk");
    player.TapAt(Camera::ScreenSize() / 2.0f);
    return true;
}

// `done` is asked between tasks and also during each, so play can stop in the middle of a task.
// The player's former `onInterrupted` is put back at the end.
void PlayTutorialUntil(Autoplayer& player, const std::function<bool()>& done) {
    const auto usual = std::exchange(player.onInterrupted, [&player] { AnswerPrompt(player); });
    int lookedAt = -1;
    while (!done()) {
        const int task = TutorialTask();
        // Each task gets a KeepOn of its own, so the time limit starts over whenever the number
        // changes.
        player.KeepOn(
            fmt::format("the end of task {}", task), [&] { return done() || TutorialTask() != task; },
            [&] { MakeAMove(player, lookedAt); }, kTaskTimeout);
    }
    player.onInterrupted = usual;
}

void PlayTutorial(Autoplayer& player) {
    PlayTutorialUntil(player, [] { return TutorialTask() < 0; });
}

}  // namespace tide
