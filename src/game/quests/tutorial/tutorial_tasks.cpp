// Which routine plays which task, and the vocabulary that they are written in.

#include "game/quests/tutorial/tutorial_tasks.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "engine/storage/analytics.h"
#include "engine/ui/slider.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/tags.h"
#include "game/economy/buildings/buildings_manager.h"
#include "game/economy/grid/grid_unlocker.h"
#include "game/player/character/player.h"
#include "game/player/character/player_combat.h"
#include "game/quests/tutorial/tutorial_script.h"
#include "game/quests/tutorial/tutorial_widgets.h"

namespace tide {
namespace {

// Turns a chapter and a task number into the routine that plays it, and supplies the speech,
// camera, panel and goal helpers that those routines are built from. Play stores the number in
// index_, which Task, ShowTask, KillGoal and Complete read later, so it must come first. Goals are
// lambdas that Poll checks twice a second, often refreshing the counter on the way. Complete
// closes a finished task, while Abandon clears up after one that was cut short.
constexpr float kPollSeconds = 0.5f;
constexpr Vec3 kRestingAngles{45, 0, 0};

// Looked up at each call, so no reference is kept across a change of scene. The scene must hold a
// tagged unlocker, since the result is dereferenced.
GridUnlocker& Grid() {
    return *FindWithTag<GridUnlocker>(tags::kGridUnlocker);
}

// Gives Play a routine to return when there is no task to play.
Routine Nothing() {
    co_return;
}

}  // namespace

// The order of the members matters: player_ is reached through game_. The resting distance is read
// from the camera here, so this must run before a task moves the camera.
TutorialTasks::TutorialTasks(TutorialScript& tutorial)
    : tutorial_(tutorial),
      game_(*tutorial.gamePlayController),
      player_(*game_.player),
      restingDistance_(game_.vCamera->distance) {}

Routine TutorialTasks::Play(int chapter, int index) {
    // Set before anything else, because SetStageForChapterOne decides by it what to put back.
    index_ = index;
    lost_ = false;
    enemies_.clear();
    // Tasks 0 to 5 belong to chapter 1 and later ones to chapter 2, so chapter 1 with task 6
    // yields a routine that ends at once.
    if (chapter != (index <= 5 ? 1 : 2)) return Nothing();
    if (chapter == 1) SetStageForChapterOne();

    switch (index) {
        case 0: return PickApples();
        case 1: return HideFromTheShip();
        case 2: return FightFirstRaiders();
        case 3: return EatAnApple();
        case 4: return FightMoreRaiders();
        case 5: return LoseTheShip();

        case 6: return StandUp();
        case 7: return LookInTheBag();
        case 8: return BuildWorkbench();
        case 9: return CraftAxe();
        case 10: return ClearTheWoods();
        case 11: return ChopWood();
        case 12: return ClearArea(2, Opened::Cleaned, "Grid 3 Cleaned");
        case 13: return CraftPickaxe();
        case 14: return MineStone();
        case 15: return ClearArea(3, Opened::Unlocked, "Grid 4 cleaned");
        case 16: return FightSpiders();
        case 17: return SpendPerkPoints();
        case 18: return ClearWayToDungeon();
        case 19: return EnterDungeon();
        case 20: return Travel(CurrentScene::Base, {}, "Dungeon completed");
        case 21: return MeetTheWaves();

        // The tutorial ends with task 21; only a save that is already past it comes here.
        case 22: return Build(2, "IronPress", "IronPress building unlocked");
        case 23: return Stockpile("iron", {}, "20 irons collected");
        case 24: return Stockpile("ironplate", "IronPress", "5 ironplates made");
        case 25: return Stockpile("bolt", "WorkBench", "10 bolts crafted");
        case 26: return RepairShip();
        case 27: return Travel(CurrentScene::World, "PlayerShip", "Go to islands");
        case 28: return ClearArea(6, Opened::Unlocked, "Grid 7 cleaned");
        case 29: return Stockpile("sulfur", "SulfurOre", "10 sulfur collected");
        case 30: return Build(3, "IronMiner", "IronMiner building unlocked");
        case 31: return ClearArea(7, Opened::Unlocked, "Grid 8 cleaned");
        case 32: return Stockpile("iron", "CharcoalOre", "20 irons collected");
        case 33: return Travel(CurrentScene::World, {}, "Go to islands");
        case 34: return Travel(CurrentScene::Base, {}, "Go to Base");
        default: return Nothing();
    }
}

// These are the numbers that Play gives to EnterDungeon and Travel, so the two lists must change
// together.
bool TutorialTasks::WatchesTrip(int index) {
    return index == 19 || index == 20 || index == 27 || index == 33 || index == 34;
}

// Does not know how far the task had come, so it resets all that a task may have shown or taken,
// whether or not this one did.
void TutorialTasks::Abandon() {
    tutorial_.ClearDialogPanel();
    tutorial_.FadeToOrigin();
    tutorial_.StopPointing();
    tutorial_.ShowHud(false);
    for (Object* shown :
         {tutorial_.tapShield, game_.touchTheScreen, game_.moveHint, game_.tutorialPartGo, game_.cinematicObject}) {
        shown->SetActive(false);
    }
    HighlightPerkBranches(false);
    ResetCamera();
    game_.floatingJoystickPanel->SetActive(true);
    // LoseTheShip waits for this flag to clear, so if it stayed set after a broken camera move,
    // that task could not go on.
    player_.playerCombat->cutSceneActive = false;
    tutorial_.PlayerActive();
    TutorialScript::Counters().taskCollected = 0;
}

void TutorialTasks::Say(Speaker speaker, std::string_view key) {
    const DialogPanelScript& panel = *game_.dialogPanelScript;
    // Any speaker other than Main and Evil falls through to the soldier's text, so a new speaker
    // needs a branch of its own.
    tutorial_.SetDialogText(speaker == Speaker::Main   ? panel.mainCharacterText
                            : speaker == Speaker::Evil ? panel.evilCharacterText
                                                       : panel.evilSoldierCharacterText,
                            key);
}

/// Ends the conversation.
Routine TutorialTasks::AwaitTap(float pause) {
    co_await tutorial_.Prompt(game_.touchTheScreen);
    // A pause of 0 skips the wait altogether, and the panel clears right after the tap.
    if (pause > 0) co_await WaitSeconds(pause);
    tutorial_.ClearDialogPanel();
}

/// The same, but not before the last line has had a moment to be read.
Routine TutorialTasks::AwaitTouchAndClear() {
    co_await tutorial_.TouchTheScreen();
    tutorial_.ClearDialogPanel();
}

Object* TutorialTasks::Spot(std::string_view name) const {
    return tutorial_.GetTransform(name);
}

// The transfer is started and not awaited, so the caller's next lines run while the camera is
// still moving.
void TutorialTasks::CameraTo(Object* place) {
    game_.Start(game_.CameraTransfer(place));
}

void TutorialTasks::CameraToPoint(Object* place) {
    // From what the camera is looking at: from the camera itself, the view would jump up and back first.
    game_.Start(game_.CameraTransfer_ToPoint(place, game_.vCamera->follow));
}

void TutorialTasks::CameraToPlayer() {
    game_.Start(game_.CameraTransfer_ToPlayer());
}

void TutorialTasks::SetCameraAngles(Vec3 angles) {
    game_.vCamera->object().SetRotation(Euler(angles));
}

// Takes effect at once, without a glide. The far clip is left alone, so a task that changes it
// must set it back itself.
void TutorialTasks::ResetCamera() {
    SetCameraAngles(kRestingAngles);
    game_.vCamera->distance = restingDistance_;
    game_.vCamera->fieldOfView = game_.cameraManager->normalFOV;
}

void TutorialTasks::PointAt(Object* place) {
    tutorial_.SetArrowsPosition(place, Task().taskIcon);
}

void TutorialTasks::ShowWayTo(Object* place) {
    PointAt(place);
    CameraTo(place);
}

/// Unless given, a task's key is its number.
void TutorialTasks::ShowTask(std::string_view key) {
    tutorial_.ShowHud(true);
    tutorial_.SetData(index_, key.empty() ? std::to_string(index_) : std::string(key));
}

void TutorialTasks::Cinematic(std::string_view trigger) {
    game_.cinematicObject->SetActive(true);
    game_.cinematicObject->Get<Animator>()->SetTrigger(trigger);
}

// The table runs on through both chapters: task 6, the first of chapter 2, reads entry 6.
const TutorialLevelData& TutorialTasks::Task() const {
    return tutorial_.tutorialData.tutorialLevelData[index_];
}

// The goal is tested before the first wait, so one that is already met ends at once; otherwise it
// is noticed up to half a second late. Callers must await this where they stand, since their
// lambdas capture locals by reference.
Routine TutorialTasks::Poll(Goal goal) {
    while (!goal()) co_await WaitSeconds(kPollSeconds);
}

/// What the player holds already does not count.
Routine TutorialTasks::GatherGoal(std::string resource) {
    // The starting amount is recorded before the first check. A player who holds 4 and is asked
    // for 5 is done at 9, and starting the task over records a new amount.
    tutorial_.RecordStartingResources({resource});
    co_await Poll([&] {
        tutorial_.ShowCollectedResource(Task().taskToCollect, resource);
        return tutorial_.HasGathered(resource, Task().taskToCollect);
    });
}

Routine TutorialTasks::KillGoal() {
    // Taken once, because enemies_ shrinks below. The raiders must have landed by now: with an
    // empty list the goal is met at the first check.
    const int total = static_cast<int>(enemies_.size());
    tutorial_.ShowHud(true);
    tutorial_.SetData(index_, total, std::to_string(index_));
    co_await Poll([&] {
        // The fallen count at once, though their bodies lie there a while.
        const auto fights = [](Object* enemy) { return enemy && enemy->Children().front()->HasTag(tags::kEnemy); };
        // With three raiders, one fighting, one lying dead and one already gone, the count of
        // fighters is 1 and the panel shows 2 of 3.
        tutorial_.ShowCollected(total - static_cast<int>(std::ranges::count_if(enemies_, fights)), total);
        // Only raiders whose objects are gone leave the list, so the counter can be full a while
        // before the task ends.
        std::erase_if(enemies_, [](Object* enemy) { return !enemy; });
        // They never come to a player who is hiding.
        PointAt(player_.hided && !enemies_.empty() ? enemies_.front().Get() : nullptr);
        return enemies_.empty();
    });
}

// Areas count from 0, so area 2 is the one that the analytics call Grid 3.
GridData& TutorialTasks::Area(int area) const {
    return Grid().gridsCollection.grids[area];
}

void TutorialTasks::OpenArea(int area) {
    Grid().ActivateGrid(area);
    Grid().CheckAllGrids();
}

Routine TutorialTasks::AreaGoal(int area, Opened goal) {
    co_await Poll([&] {
        const GridData& grid = Area(area);
        const int total = static_cast<int>(grid.gridHealthSlider->Max());
        tutorial_.SetCounterShown(true);
        // The slider runs down as the area is cleared: with a maximum of 20 and a value of 15, the
        // panel shows 5 of 20.
        tutorial_.ShowCollected(total - static_cast<int>(grid.gridHealthSlider->Value()), total);
        if (area == 1) Log::Info("GRID CLEANING STARTED {0}", area);
        return goal == Opened::Cleaned ? grid.gridCleaned : grid.gridUnlocked;
    });
}

void TutorialTasks::PutOnSale(int entry) {
    Building_Scriptable& building = game_.buildingsManager->buildingsData->buildingsData[entry];
    // A building that is already unlocked is not offered again, which matters when the task is
    // started over.
    building.buildingActive = !building.buildingUnlocked;
    game_.buildingsManager->SearchAndSetData();
}

Routine TutorialTasks::BuildGoal(int entry) {
    // The catalogue is loaded at each check, so no reference to an entry is held across the waits.
    co_await Poll([&] { return BuildingsDataContainer_Scriptable::Load().buildingsData[entry].buildingUnlocked; });
}

// The event is sent only after NextTutorialRoutine has finished, so a task that is cut short
// before then reports nothing.
Routine TutorialTasks::Complete(std::string event) {
    co_await tutorial_.NextTutorialRoutine(index_);
    tutorial_.ShowHud(false);
    Analytics::Progression(ProgressionStatus::Complete, event);
    co_await WaitSeconds(kPollSeconds);
}

}  // namespace tide
