/*
 * Builds the raid's tally, its two summaries and the attack panel, and wires their buttons to the
 * controllers. The tally comes first, because it creates the CollectedAtScene that the summaries
 * show and pay out. A summary fills itself from an event in its opening clip, and its button ends
 * the raid by going to the base. The attack panel leads the other way, spending materials before
 * it goes to the world, and is opened from a button added to the travel code's waiting dialog.
 */
#include "content/windows/raids/raid_windows.h"

#include "content/windows/hud.h"
#include "content/windows/kit/kit.h"
#include "content/windows/raids/haul_view.h"
#include "engine/animation/animator.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/travel/dialog_window_controller.h"
#include "game/player/runs/collected_at_scene.h"
#include "game/player/runs/run_panels.h"

namespace tide {
namespace {

constexpr int kAttackWood = 25;
constexpr int kAttackIron = 12;

void AddTally(GamePlayController& game) {
    CollectedAtScene& haul = game.object().Add<CollectedAtScene>();
    haul.gamePlayController = game;
    game.collectedAtScene = haul;

    // Three cells of 76 with two gaps of 4 take 236 of the 240 units of width. The height is given
    // as 0 and comes from fitting the content.
    Object& row = FitContent(AddGrid(GetHudDock(game, HudDock::Status), "Haul", Sized(240, 0), 3, {76, 30}, 4));
    HaulView::Make(row, haul, HaulView::Look::Chips);
    // Has to follow HaulView::Make, which creates the children; before it the row is empty.
    haul.counters.assign(row.Children().begin(), row.Children().end());
    ShowOnHudWhile(game, row, [&game] { return game.currentScene == CurrentScene::World; });
}

// What sets the two summaries apart. The sound is a pointer to member, so one function can build
// both and still play a different sound in each.
struct SummaryLook {
    std::string name, titleKey, hintKey, icon;
    Tone tone;
    ButtonLook button;
    void (SoundManager::*sound)();
};

/// Its button leads home, with the haul if the island was taken.
Object& AddSummary(GamePlayController& game, const SummaryLook& look) {
    const Window window = AddWindow(game.object(), look.name,
                                    {.titleKey = look.titleKey,
                                     .size = {490, 500},
                                     .tone = look.tone,
                                     .order = CanvasOrder::kReward,
                                     .closing = Closing::None});
    if (look.tone == Tone::Gold) AddSunburst(window.body, Centered(Pin::kTop, {0, -80}, {220, 220}));
    Object& column = AddColumn(window.body, "Column", Filling(), 12);
    AddIcon(column, look.icon, Sized(130, 130));
    AddLabel(column, look.hintKey, Sized(0, 60), kBodyText);
    // These slots read the same CollectedAtScene as the chips on the display, so the two views
    // cannot disagree about the amounts.
    HaulView::Make(MakeRow(AddPanel(column, "Haul", Sized(0, 100), Surface::Well)), *game.collectedAtScene,
                   HaulView::Look::Slots);
    Button& claim = AddButton(column, "Claim", Sized(340, 72), look.button);

    WorldPassedScript& summary = window.root.Add<WorldPassedScript>();
    summary.collectedAtScene = game.collectedAtScene;
    summary.claimButton = claim.object();
    // The script gets the title's text because the look for a passed raid gives no title key.
    summary.passedText = window.title;
    // Both summaries share this handler, and the script's `passed` flag decides whether the haul
    // is paid out. Leaving for the base comes last, once the haul is dealt with and the window
    // hidden.
    claim.onClick.Subscribe(&summary, [&game, &summary] {
        if (summary.passed) summary.collectedAtScene->AddToMainResources();
        summary.collectedAtScene->DisableAllCounters();
        summary.object().SetActive(false);
        game.scenesController->GoToBase();
    });

    StateMachine opening;
    opening.Add("Open", Clip(0.2f).Event(0.1f, "Opened"));
    // The amounts are shown from the opening clip because the window is built before there is a
    // haul to show. The sound is copied into the capture, as `look` refers to a temporary that is
    // gone by the time the event fires.
    window.root.Add<Animator>(std::move(opening)).Bind("Opened", &summary, [&game, &summary, sound = look.sound] {
        summary.ShowCollected();
        ((*game.soundManager).*sound)();
    });
    return window.root;
}

// The two texts of a price card, which belong to the scene; this merely carries the references to
// the panel.
struct Price {
    Text& owned;
    Text& asked;
};

// The order of the calls is the order in the row, so the card reads as icon, amount owned, slash,
// amount asked.
Price AddPrice(Object& row, const std::string& good) {
    Object& card = MakeRow(AddPanel(row, good, Sized(0, 76), Surface::Well), 2, {10, 8});
    AddIcon(card, good, Sized(54, 54));
    Text& owned = AddText(card, "Owned", Sized(0, 40), kLabelText.Right().OneLine());
    AddText(card, "Of", Sized(14, 40), kLabelText, "/");
    return {owned, AddText(card, "Asked", Sized(40, 40), kLabelText.Left().OneLine())};
}

/// For a player who would rather feed the portal than wait for it.
void AddAttackPanel(GamePlayController& game) {
    const Window window =
        AddWindow(game.object(), "AttackPanel", {.size = {470, 440}, .tone = Tone::Red, .order = CanvasOrder::kPopup});
    Object& column = AddColumn(window.body, "Column", Filling(), 12);
    AddIcon(column, "portal_island", Sized(96, 96));
    AddLabel(column, "raid.attackHint", Sized(0, 56), kBodyText);
    Object& prices = AddRow(column, "Prices", Sized(0, 76), 10);
    const Price wood = AddPrice(prices, "Wood");
    const Price iron = AddPrice(prices, "Iron");

    AttackPanel& panel = window.root.Add<AttackPanel>();
    // The window is given no title key, as the panel takes over the title's text.
    panel.currentWorldLevel = window.title;
    panel.allWood = wood.owned;
    panel.requieredWood = wood.asked;
    panel.allIron = iron.owned;
    panel.requieredIron = iron.asked;
    // The prices go to the panel, whose MaterialsSpend the button calls; the handler below knows
    // no amounts itself.
    panel.defaultwood = kAttackWood;
    panel.defaultiron = kAttackIron;
    panel.attackButton = AddButton(column, "Attack", Sized(300, 68), {.key = "raid.attack", .icon = "IronSword"});
    panel.attackButton->onClick.Subscribe(&panel, [&game, &panel] {
        panel.MaterialsSpend();
        panel.object().SetActive(false);
        game.scenesController->GoToWorld();
    });

    // The dialog is reached through the scene change's DialogWindowController, which must exist
    // and have its waiting dialog by now. The new button merely opens the attack panel; the dialog
    // is not closed by it.
    Object& waiting = *game.sceneChange->Get<DialogWindowController>()->waitingDialog;
    AddButton(waiting, "AttackNow", Sized(340, 64), {.key = "raid.attackNow", .icon = "Iron", .tone = Tone::Gold})
        .onClick.Subscribe(&panel, [&panel] { panel.object().SetActive(true); });
}

}  // namespace

void AddRaidWindows(GamePlayController& game) {
    AddTally(game);
    game.worldPassedPanel = AddSummary(game, {.name = "WorldPassedPanel",
                                              .hintKey = "raid.passedHint",
                                              .icon = "chest",
                                              .tone = Tone::Gold,
                                              .button = {.key = "raid.claim", .icon = "home"},
                                              .sound = &SoundManager::BattleWin});
    game.worldFailedPanel = AddSummary(game, {.name = "WorldFailedPanel",
                                              .titleKey = "raid.failed",
                                              .hintKey = "raid.failedHint",
                                              .icon = "skull",
                                              .tone = Tone::Red,
                                              .button = {.key = "travel.home", .icon = "home"},
                                              .sound = &SoundManager::BattleLose});
    AddAttackPanel(game);
}

}  // namespace tide
