// Chapter 2: the castaway clears the land, makes his first tools and finds the dungeon.

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/find.h"
#include "engine/storage/analytics.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/tags.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/buildings/buildings_manager.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/economy/inventory/item_slot.h"
#include "game/player/character/player.h"
#include "game/player/character/player_combat.h"
#include "game/player/data/perks_data.h"
#include "game/player/enemies/enemy_script.h"
#include "game/player/waves/wave_controller.h"
#include "game/quests/guidance/mission_panel_camera_peek.h"
#include "game/quests/tutorial/tutorial_script.h"
#include "game/quests/tutorial/tutorial_tasks.h"

namespace tide {
namespace {

// Indexes into buildingsData, which BuildWorkbench reads directly; PutOnSale and BuildGoal take
// the same numbers. AwaitWorkbench likewise takes the front building object for the bench, so the
// workbench has to stay first in both lists.
constexpr int kWorkbenchEntry = 0;
constexpr int kWreckEntry = 1;
// SpidersPosition needs at least this many children, since FightSpiders takes children 0, 1 and 2
// as burrows.
constexpr int kSpiders = 3;
// The IDs find the tools in the bag and in the item data, but TeachWearing goes by item name
// ("StoneAxe"), so another tool here needs its name changed there too.
const std::string kStoneAxeID = "0063";
const std::string kStonePickaxeID = "0067";
/// As long as the camera takes to show a place and come back.
constexpr float kCameraVisit = 3;
/// From anywhere in area 4 to the dungeon, with time to spare.
constexpr float kLongestWalk = 12;
// The pauses of the two crafting lessons: before a recipe is lit, after it is chosen, after a craft.
constexpr float kAxeListSettle = 0.12f;
constexpr float kPickaxeListSettle = 0.2f;
// Used for the Stick only; TeachCraftingTool passes a pause of its own for the tools.
constexpr float kRecipePause = 0.1f;
constexpr float kAfterCraft = 0.2f;

// A sleeping spider is neither tagged as an enemy nor run by its script or animator. The tag sits
// on the first child, not on the spider itself, so the prefab must have one.
void SetSpiderAwake(Object& spider, bool awake) {
    spider.Children().front()->SetTag(awake ? tags::kEnemy : kUntagged);
    spider.GetInChildren<EnemyScript>()->SetEnabled(awake);
    spider.GetInChildren<Animator>()->SetEnabled(awake);
}

// Goes by a fixed order, not by which branch was raised first in time: with both Defence and
// Harvester at level 1 it returns "Defence". "Null" means that none was raised.
std::string_view FirstRaisedBranch(const Perks_Scriptable& perks) {
    if (perks.additionalHealth.perksLevel >= 1) return "Health";
    if (perks.defence.perksLevel >= 1) return "Defence";
    if (perks.attackStrength.perksLevel >= 1) return "Warrior";
    return perks.harvester.perksLevel >= 1 ? "Harvester" : "Null";
}

}  // namespace

// The joystick panel stays hidden through the scene, the chapter title and the first lines, and
// comes back once the player has tapped the talk away.
Routine TutorialTasks::StandUp() {
    game_.soundManager->PlayMusic("MainIsland");
    PutOnSale(kWreckEntry);
    tutorial_.PlayerInactive();
    player_.SetEnabled(false);
    game_.floatingJoystickPanel->SetActive(false);
    Cinematic("Open");
    player_.PlaceAt(Spot("PlayerStandPosition")->Position());
    // After a restart he would be found on his feet already.
    player_.animator->ResetAllTriggers();
    player_.animator->SetTrigger("Die");
    co_await WaitSeconds(3);
    // Clears a "Die" that the animator may not have used up yet, so that it cannot fire after
    // "StandUp".
    player_.animator->ResetAllTriggers();
    player_.animator->SetTrigger("StandUp");
    co_await WaitSeconds(3);

    game_.cinematicObject->SetActive(false);
    // Started on the tutorial object and kept in its chapterTitle_ handle, so the running title
    // can be reached from outside this task, which merely waits for it.
    tutorial_.chapterTitle_ = tutorial_.Start(tutorial_.CheckForTutorialParts());
    co_await tutorial_.chapterTitle_;
    tutorial_.PlayerActive();
    Say(Speaker::Main, "0015");
    co_await WaitSeconds(1);
    Say(Speaker::Main, "0016");
    co_await AwaitTap();

    game_.floatingJoystickPanel->SetActive(true);
    CameraTo(Spot("PlayerShip"));
    co_await WaitSeconds(kCameraVisit);
    Say(Speaker::Main, "0017");
    co_await AwaitTap();

    ShowTask();
    ShowWayTo(tutorial_.gridPositions[0]);
    OpenArea(0);
    co_await AreaGoal(0, Opened::Cleaned);
    game_.saveController->SaveGridsData();
    co_await Complete("First grid Cleaned");
}

Routine TutorialTasks::LookInTheBag() {
    Inventory_Container& bag = *game_.inventory_Container;
    ShowTask();
    tutorial_.GetObject("Inventory_Button")->SetActive(true);
    co_await TeachOpening(tutorial_.GetObject("Inventory_Button"), bag.object());

    Button& close = *FindNamed("InventoryClose")->Get<Button>();
    for (ItemSlot* slot : bag.itemSlots) slot->slotButton->interactable = false;
    // With the close button dead as well as the slots, the bag stays in view for the whole
    // two-second hold.
    close.interactable = false;
    co_await tutorial_.HoldTaps(2);
    // Has to come before TeachTap, which waits for a click on this very button.
    close.interactable = true;
    // Normal speed from here on, whatever the scale was while the bag opened; TeachWearing does
    // the same.
    Time::SetScale(1);
    co_await TeachTap(close.object());
    // TeachTap ends at the click, so the window's going is awaited separately.
    co_await WaitWhile([this] { return tutorial_.GetObject("Equipment")->IsActive(); });

    // Set and saved only after the lesson, so quitting halfway does not record the inventory as
    // unlocked.
    game_.gameData->inventoryUnlocked = true;
    game_.saveController->SaveGameData();
    co_await Complete("Player open inventory");
}

Routine TutorialTasks::BuildWorkbench() {
    co_await WaitSeconds(1);
    PutOnSale(kWorkbenchEntry);
    Say(Speaker::Main, "0018");
    co_await WaitSeconds(1);
    Say(Speaker::Main, "0019");
    co_await AwaitTap();

    ShowWayTo(Spot("WorkBench"));
    co_await WaitSeconds(kCameraVisit);
    ShowTask();
    // The poll does more than ask: each round it tops up the wood still owed. With 5 remaining and
    // 2 in hand, TopUp adds the full 5 and makes 7; with 5 in hand it adds nothing. The remainder
    // is read anew each time, as paying in part lowers it.
    co_await Poll([this] {
        const Building_Scriptable& bench = BuildingsDataContainer_Scriptable::Load().buildingsData[kWorkbenchEntry];
        // Without an axe he could never replace wood that he threw away, or left lying when he quit.
        if (!bench.buildingUnlocked) TopUp("Wood", bench.GetRemaining(ResourceType::Wood));
        return bench.buildingUnlocked;
    });
    co_await Complete("Workbench building completed");
}

// Can be started over: an axe already in the inventory skips the crafting, and one already
// equipped skips the wearing. A run broken off between the two goes on at TeachWearing.
Routine TutorialTasks::CraftAxe() {
    if (!game_.inventoryData->ContainsItemByID(kStoneAxeID)) {
        // AwaitWorkbench ends as soon as this panel is active, so one left open would pass for a
        // visit to the bench.
        game_.craftingPanel->SetActive(false);
        Say(Speaker::Main, "0020");
        co_await AwaitTap();
        PointAt(Spot("WorkBenchCircle"));
        ShowTask();
        co_await AwaitWorkbench();

        TopUp("Wood", 1);
        co_await TeachCraft("Stick", kAxeListSettle, kRecipePause);
        Say(Speaker::Main, "0024");
        co_await WaitSeconds(0.2f);
        co_await AwaitTap();

        // The stick just crafted counts, so another is added only if none is left.
        for (const char* part : {"Stone", "Stick", "Rope"}) TopUp(part, 1);
        co_await TeachCraftingTool(kStoneAxeID, kAxeListSettle);
    }
    if (!game_.inventoryData->GetEquippedAxe()) co_await TeachWearing("StoneAxe");
    // TeachWearing returns after the tap on the equip button; this makes sure that the axe is
    // really worn before it is marked as unlocked.
    co_await Poll([this] { return game_.inventoryData->GetEquippedAxe() != nullptr; });
    game_.gameData->axeUnlocked = true;
    co_await Complete("Stone Axe crafted");
}

Routine TutorialTasks::ClearTheWoods() {
    tutorial_.PlayerActive();
    // Opened early, so that the area is already open during the talk; ClearArea calls OpenArea for
    // it again through ShowArea.
    OpenArea(1);
    Say(Speaker::Main, "0021");
    co_await WaitSeconds(1);
    Say(Speaker::Main, "0022");
    co_await AwaitTap();
    co_await ClearArea(1, Opened::Cleaned, "Second grid cleaned");
}

Routine TutorialTasks::ChopWood() {
    CameraTo(Spot("Resource_Tree"));
    tutorial_.tutorialPeek->SetOverrideTarget(Spot("Resource_Tree"));
    // Holds the task panel back until the camera has returned from the tree.
    co_await WaitSeconds(kCameraVisit);
    ShowTask();
    co_await GatherGoal("wood");
    co_await Complete("Resource Trees chopped");
}

// Built like CraftAxe, with the same two checks for starting over, but without the talk. If the
// crafting panel is already open, AwaitWorkbench lets him go straight on.
Routine TutorialTasks::CraftPickaxe() {
    if (!game_.inventoryData->ContainsItemByID(kStonePickaxeID)) {
        ShowWayTo(Spot("WorkBenchCircle"));
        co_await WaitSeconds(1);
        ShowTask();
        co_await AwaitWorkbench();

        TopUp("Wood", 1);
        co_await TeachCraft("Stick", kPickaxeListSettle, kRecipePause);
        co_await tutorial_.HoldTaps(kAfterCraft);
        // Each TopUp looks at its own resource: with 2 stones in hand he gets 3 more and has 5,
        // while with 3 he gets none.
        TopUp("Stone", 3);
        TopUp("Rope", 2);
        TopUp("Stick", 1);
        co_await TeachCraftingTool(kStonePickaxeID, kPickaxeListSettle);
    }
    if (!game_.inventoryData->GetEquippedPickAxe()) co_await TeachWearing("StonePickaxe");
    co_await Poll([this] { return game_.inventoryData->GetEquippedPickAxe() != nullptr; });
    co_await Complete("Stone PickAxe unlocked");
}

Routine TutorialTasks::MineStone() {
    ShowWayTo(Spot("StoneOre"));
    co_await WaitSeconds(kCameraVisit);
    ShowTask();
    co_await GatherGoal("Stone");
    co_await Complete("Stones collected");
}

// The spiders come up one by one, 0.3 seconds apart, and stay asleep until the talk is tapped
// away. Until then cutSceneActive is set on the player's combat too, so both sides are released
// together.
Routine TutorialTasks::FightSpiders() {
    tutorial_.GetObject("Experience")->SetActive(true);
    player_.playerCombat->cutSceneActive = true;
    for (int risen = 0; risen < kSpiders; ++risen) {
        const Vec3 burrow = Spot("SpidersPosition")->Children()[risen]->Position();
        Object& spider = Instantiate(tutorial_.GetEnemy("Spider"), burrow);
        Instantiate(tutorial_.GetParticle("GroundUp"), burrow, Euler(-90, 0, 0));
        // Done before the next co_await, so no frame passes with the spider awake.
        SetSpiderAwake(spider, false);
        enemies_.emplace_back(spider);
        game_.soundManager->SpidersAttack();
        co_await WaitSeconds(0.3f);
    }
    Say(Speaker::Main, "0023");
    co_await AwaitTap();

    player_.playerCombat->cutSceneActive = false;
    for (Object* spider : enemies_) {
        // The talk lasts as long as the player likes, so a spider may be gone by now and its
        // reference empty.
        if (spider) SetSpiderAwake(*spider, true);
    }
    co_await KillGoal();
    co_await Complete("Grid 4 cleaned");
}

Routine TutorialTasks::SpendPerkPoints() {
    co_await WaitSeconds(2);
    // Both flags are set and saved before the lesson, so the unlocking outlasts a quit halfway
    // through; CheckForUIobjects then runs with them already set.
    game_.gameData->experienceUnlocked = game_.gameData->perksUnlocked = true;
    game_.saveController->SaveGameData();
    tutorial_.CheckForUIobjects();
    ShowTask("34");
    co_await TeachOpening(tutorial_.GetObject("Perks_Button"), game_.perksPanel);

    Say(Speaker::Main, "0025");
    co_await tutorial_.Prompt(game_.touchTheScreen);
    co_await WaitSeconds(0.2f);
    Say(Speaker::Main, "0026");
    co_await AwaitTap();

    HighlightPerkBranches(true);
    // Waits until the last point is spent, on whichever branches he likes. With no points to begin
    // with, the condition holds at once.
    co_await Poll([this] { return game_.perksData->mainPerksPoint == 0; });
    // Also gives the back button its use again, which the highlighting took away, so it must not
    // be skipped on the way out.
    HighlightPerkBranches(false);
    game_.perksPanel->SetActive(false);
    game_.saveController->SavePerksData();
    co_await Complete(fmt::format("Increased Perk is: {}", FirstRaisedBranch(*game_.perksData)));
}

Routine TutorialTasks::ClearWayToDungeon() {
    co_await ShowArea(4);
    ShowTask("17");
    co_await AreaGoal(4, Opened::Unlocked);
    OpenArea(4);
    // Started on the player and not awaited, so saving and completing the task go on while he
    // walks. The limit below counts from after Complete: a wait that begins at time 100 gives up
    // at 112, however long he has been walking by then.
    RoutineHandle walk = player_.Start(player_.playerCombat->MoveToDestination(Spot("Dungeon")->Position()));
    game_.saveController->SaveGridsData();
    co_await Complete("Grid 5 cleaned");
    // Should anything bar his way, the tutorial goes on without him getting there.
    co_await WaitUntil(
        [walk, timeOut = Time::Now() + kLongestWalk] { return !walk.IsRunning() || Time::Now() >= timeOut; });
    // Still running here means that the time is up. Stop cuts MoveToDestination off wherever it
    // is, so the walk is ended explicitly through EndScriptedWalk before the player gets control
    // back.
    if (walk.IsRunning()) {
        walk.Stop();
        player_.playerCombat->EndScriptedWalk();
    }
    tutorial_.PlayerActive();
}

Routine TutorialTasks::EnterDungeon() {
    ShowWayTo(Spot("DungeonEnter"));
    ShowTask("33");
    co_await WaitUntil([this] { return game_.dungeonDialog->IsActive(); });
    // The mission is finished as soon as the dialog shows, while the task completes only when the
    // dungeon has become the current scene.
    game_.FinishMission();
    co_await Poll([this] { return game_.currentScene == CurrentScene::Dungeon; });
    co_await Complete("Entered to the dungeon");
}

// The last step: instead of calling Complete it reports the progression itself and hands over to
// the quests.
Routine TutorialTasks::MeetTheWaves() {
    Say(Speaker::Main, "0027");
    co_await AwaitTap();
    game_.waveController->waveCountdownSlider->object().SetActive(true);
    game_.gameData->waveUnlocked = true;
    game_.waveController->ActivateWaves();
    co_await WaitSeconds(1);

    tutorial_.FadeToOrigin();
    Analytics::Progression(ProgressionStatus::Complete, "Wave Tutorial");
    Log::Info("🎉 Обучение завершено. Запускаем квесты.");
    // Writes waveUnlocked, set above, before the quests take over.
    game_.saveController->SaveGameData();
    tutorial_.EndTutorialAndStartQuests();
}

// Returns only after the camera visit, so a caller's ShowTask appears when the view is back.
Routine TutorialTasks::ShowArea(int area) {
    OpenArea(area);
    ShowWayTo(tutorial_.gridPositions[area]);
    co_await WaitSeconds(kCameraVisit);
}

// Strings come by value here and in the tasks below: the routine lives on after the call that made
// it, and a reference to a temporary would dangle once it is suspended.
Routine TutorialTasks::ClearArea(int area, Opened goal, std::string event) {
    co_await ShowArea(area);
    ShowTask();
    co_await AreaGoal(area, goal);
    co_await Complete(event);
}

Routine TutorialTasks::Build(int entry, std::string place, std::string event) {
    co_await WaitSeconds(1);
    PutOnSale(entry);
    ShowWayTo(Spot(place));
    co_await WaitSeconds(kCameraVisit);
    ShowTask();
    co_await BuildGoal(entry);
    co_await Complete(event);
}

// The wreck is an entry like any building, so this follows Build, but the task is shown at once,
// without waiting for the camera.
Routine TutorialTasks::RepairShip() {
    co_await WaitSeconds(1);
    PutOnSale(kWreckEntry);
    CameraTo(Spot("PlayerShip"));
    ShowTask();
    co_await BuildGoal(kWreckEntry);
    co_await Complete("PlayerShip repaired");
}

/// What the player holds already counts.
Routine TutorialTasks::Stockpile(std::string resource, std::string place, std::string event) {
    // An empty place means that there is nothing to show.
    if (!place.empty()) CameraTo(Spot(place));
    ShowTask();
    // ShowCollected runs before the comparison in each round. With taskToCollect at 10, a count of
    // 9 keeps polling and 10 ends it. Capturing by reference works because the parameters live in
    // this routine's frame, which stays suspended during the poll.
    co_await Poll([&] {
        tutorial_.ShowCollected(index_, resource);
        return TutorialScript::Counters().taskCollected >= Task().taskToCollect;
    });
    co_await Complete(event);
}

// An empty place skips both the camera and its wait. A player who is already at the destination
// meets the goal at the first check.
Routine TutorialTasks::Travel(CurrentScene destination, std::string place, std::string event) {
    if (!place.empty()) {
        CameraTo(Spot(place));
        co_await WaitSeconds(kCameraVisit);
    }
    ShowTask();
    co_await Poll([&] { return game_.currentScene == destination; });
    co_await Complete(event);
}

}  // namespace tide
