/*
 * Builds the dialogs for leaving an island and the panel for a lost connection. The two portal
 * dialogs share a frame with three panes in the same space: a check in progress, the choice of
 * trips, and a countdown. A DialogWindowController on each of them holds the panes, while one
 * ScenesTimerScript on the game holds both countdown texts. That timer has to be in place before
 * the portal dialogs are built, and the trip buttons need the scenes controller from the start.
 */
#include "content/windows/core/travel_dialogs.h"

#include "content/windows/core/network_hosts.h"
#include "content/windows/hud.h"
#include "content/windows/kit/kit.h"
#include "engine/animation/animator.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/core/travel/dialog_window_controller.h"
#include "game/core/travel/internet_controller.h"
#include "game/core/travel/scenes_timer_script.h"

namespace tide {
namespace {

/// An hourglass with a few words under it.
Object& AddPleaseWait(Object& body, std::string name, const std::string& key) {
    Object& column = AddColumn(body, std::move(name), Filling(), 10);
    AddIcon(column, "hourglass", Sized(84, 84)).object().Add<IdleMotion>(IdleMotion::Kind::Bob);
    AddLabel(column, key, Sized(0, 40), kHeadingText);
    // Starts hidden; the controller that is given the returned column decides when to show it.
    column.SetActive(false);
    return column;
}

/// A picture of where a trip leads, with a sentence about it.
void AddSummary(Object& parent, std::string icon, const std::string& key) {
    Object& row = AddRow(parent, "Summary", Sized(0, 84), 12);
    AddIcon(row, std::move(icon), Sized(80, 80));
    AddLabel(row, key, Sized(0, 84), kBodyText.Left());
}

// Handles to a finished portal dialog, for the caller to fill and to register with the game. They
// are references into the object tree and own nothing.
struct PortalDialog {
    Object& root;
    DialogWindowController& controller;
    Text& timer;
};

// The player closes these by walking off the portal, so they leave the joystick free.
PortalDialog AddPortalDialog(GamePlayController& game, std::string name, std::string titleKey, Tone tone,
                             float height) {
    const Window window = AddWindow(game.object(), std::move(name),
                                    {.titleKey = std::move(titleKey),
                                     .size = {480, height},
                                     .tone = tone,
                                     .modal = false,
                                     .pin = Pin::kTop,
                                     .offset = {0, -110}});
    HideHudSidesUnder(game, window.root);
    DialogWindowController& controller = window.root.Add<DialogWindowController>();
    // The three panes fill the same body and would overlap if shown together. The action pane is
    // the one left active here; the checking and waiting panes start hidden.
    controller.requestWaitPanel = AddPleaseWait(window.body, "RequestWait", "travel.checking");
    controller.actionDialog = AddColumn(window.body, "Action", Filling(), 10);

    Object& waiting = AddColumn(window.body, "Waiting", Filling(), 8);
    AddLabel(waiting, "travel.recharging", Sized(0, 40), kHeadingText);
    Object& clock = MakeRow(AddPanel(waiting, "Clock", Sized(310, 76), Surface::Well), 8, {14, 8});
    AddIcon(clock, "hourglass", Sized(56, 56));
    Text& timer = AddText(clock, "Timer", Sized(0, 60), kBannerText.OneLine());
    AddLabel(waiting, "travel.comeBack", Sized(0, 50), kBodyText);
    waiting.SetActive(false);
    controller.waitingDialog = waiting;
    return {window.root, controller, timer};
}

// The trip is a method of ScenesController, called on the controller that the game holds now. One
// assigned later would not be picked up by buttons already made.
Button& AddTripButton(GamePlayController& game, Object& parent, std::string name, const ButtonLook& look,
                      void (ScenesController::*trip)()) {
    Button& button = AddButton(parent, std::move(name), Sized(340, 68), look);
    button.onClick.Subscribe(game.scenesController.Get(), trip);
    return button;
}

void AddIslandDialog(GamePlayController& game) {
    const PortalDialog dialog = AddPortalDialog(game, "IslandDialog", "travel.title", Tone::Blue, 400);
    // Set a moment ago by AddPortalDialog, so it can be dereferenced here without a check.
    Object& action = *dialog.controller.actionDialog;
    AddSummary(action, "portal_island", "travel.islandHint");
    AddTripButton(game, action, "GoToWorld", {.key = "travel.island", .icon = "IronSword"},
                  &ScenesController::GoToWorld);
    // The controller gets the sea button and its hint because this trip is handled apart from the
    // other one. The dungeon dialog leaves both fields unset.
    dialog.controller.SeaGoButton =
        AddTripButton(game, action, "GoToSea", {.key = "travel.sea", .icon = "sail", .tone = Tone::Blue},
                      &ScenesController::GoToBattleShips);
    // Created without words: the reason shown in it is written at run time, unlike the labels,
    // which take a translation key.
    dialog.controller.SeaHintText =
        AddText(action, "SeaHint", Sized(0, 46), kBodyText.Size(18).Tint(palette::kDanger.Shade(0.85f)));
    game.sceneChange = dialog.root;
    game.scenesTimerScript->islandTimerText = dialog.timer;
}

void AddDungeonDialog(GamePlayController& game) {
    const PortalDialog dialog = AddPortalDialog(game, "DungeonDialog", "travel.dungeonTitle", Tone::Purple, 290);
    Object& action = *dialog.controller.actionDialog;
    AddSummary(action, "portal_dungeon", "travel.dungeonHint");
    AddTripButton(game, action, "GoToDungeon", {.key = "travel.dungeon"}, &ScenesController::GoToDungeon);
    game.dungeonDialog = dialog.root;
    game.scenesTimerScript->dungeonTimerText = dialog.timer;
}

void AddHomeDialog(GamePlayController& game) {
    // With no way to close it, the trip home is the only button this dialog offers. It has no
    // DialogWindowController either, so there is no checking or countdown pane, and the popup
    // order puts it above ordinary windows.
    const Window window = AddWindow(game.object(), "BaseDialog",
                                    {.titleKey = "travel.defeated",
                                     .size = {460, 280},
                                     .tone = Tone::Red,
                                     .order = CanvasOrder::kPopup,
                                     .closing = Closing::None});
    Object& column = AddColumn(window.body, "Action", Filling(), 14);
    AddSummary(column, "skull", "travel.homeHint");
    AddTripButton(game, column, "GoToBase", {.key = "travel.home", .icon = "home"}, &ScenesController::GoToBase);
    game.baseDialog = window.root;
}

StateMachine HeadShake() {
    StateMachine machine;
    // The keys end at 0.5 s but the clip lasts 2.2 s, so the icon tilts 10 degrees one way, 10 the
    // other, 6 back, and then rests for 1.7 s before the next shake.
    machine.Add("Shake", Clip(2.2f).Loop().Rotation(
                             "", {{0, {}}, {0.1f, {0, 0, 10}}, {0.25f, {0, 0, -10}}, {0.4f, {0, 0, 6}}, {0.5f, {}}}));
    return machine;
}

void AddNoNetworkPanel(GamePlayController& game) {
    const Window window =
        AddWindow(game.object(), "NoNetworkDialog",
                  {.titleKey = "network.title", .size = {460, 380}, .tone = Tone::Red, .order = CanvasOrder::kPopup});
    // The component sits on the game's object and not on the window, so hiding the dialog does not
    // switch it off.
    InternetController& internet = game.object().Add<InternetController>();
    internet.gamePlayController = game;
    internet.noNetworkDialog = window.root;
    // Shares the body with the description pane added below. This one starts hidden and the
    // description starts visible, so the dialog first opens on the explanation and the retry
    // button.
    internet.loadingPanel = AddPleaseWait(window.body, "Loading", "network.searching");

    Object& description = AddColumn(window.body, "Description", Filling(), 12);
    AddIcon(description, "no_network", Sized(104, 104)).object().Add<Animator>(HeadShake()).realTime = true;
    AddLabel(description, "network.needed", Sized(0, 84), kBodyText);
    AddButton(description, "Retry", Sized(280, 68), {.key = "network.retry"})
        .onClick.Subscribe(&internet, &InternetController::TryToConnect);
    internet.descriptionPanel = description;
    game.internetController = internet;
}

}  // namespace

void AddTravelDialogs(GamePlayController& game) {
    // Added first because AddIslandDialog and AddDungeonDialog store their countdown texts through
    // game.scenesTimerScript.
    ScenesTimerScript& timer = game.object().Add<ScenesTimerScript>();
    timer.gamePlayController = game;
    // If network.json cannot be read, this list may be empty; the dialogs are built all the same.
    timer.endpoints = NetworkHosts::Load().timeEndpoints;
    game.scenesTimerScript = timer;

    AddIslandDialog(game);
    AddDungeonDialog(game);
    AddHomeDialog(game);
    AddNoNetworkPanel(game);
}

}  // namespace tide
