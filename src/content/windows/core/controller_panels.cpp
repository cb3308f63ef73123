/*
 * Builds the small panels that the game controller works itself: the boss bar, the attack cooldown
 * ring, two notices and the task reward. Each function makes its widgets and stores them in fields
 * of the controller, or of its save controller, which show and fill them during play. They do not
 * depend on each other.
 */
#include "content/windows/core/controller_panels.h"

#include "content/windows/hud.h"
#include "content/windows/kit/kit.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/interface/widgets.h"
#include "game/core/save/save_controller.h"

namespace tide {
namespace {

void AddBossBar(GamePlayController& game) {
    Slider& bar = AddBar(GetHudDock(game, HudDock::Status), "BossBar", Sized(260, 34), Tone::Red);
    AddLabel(bar.object(), "boss.title", Filling(2), kSmallText.OneLine());
    AddIcon(bar.object(), "skull", Centered(Pin::kLeft, {-8, 2}, {56, 56}));
    bar.object().SetActive(false);
    game.bossFightPanel = bar;
}

void AddAttackCooldown(GamePlayController& game) {
    Object& screen = GetHudDock(game, HudDock::Free);
    Image& ring = AddImage(screen, "AttackCooldown", Centered(Pin::kCenter, {56, 20}, {30, 30}), RingSprite());
    // A radial fill lets the ring be drawn in part, so it can show how much of the cooldown is
    // left.
    ring.fill = ImageFill::Radial;
    game.attackCooldown = ring;
    game.attackCooldownCanvasGroup = ring.object().Add<CanvasGroup>();
    // Hidden by transparency and not by SetActive, so the ring stays an active object and can be
    // faded in and out.
    game.attackCooldownCanvasGroup->alpha = 0;
}

void AddBrokenItemPopup(GamePlayController& game) {
    Object& notice = AddHudNotice(game, "BrokenItemPopup", "broken.title", Tone::Red, 114);
    Object& row = AddRow(notice, "Row", BottomStrip(60, 8), 8);
    // The popup's logic sits on the game's own object and only points to the notice as its root,
    // so switching the notice off leaves the component running.
    BrokenItemWindow& popup = game.object().Add<BrokenItemWindow>();
    popup.root = notice;
    popup.weaponImage = AddSlot(row, "Item", Sized(60, 60)).icon;
    popup.weaponNameText = AddText(row, "Name", Sized(0, 60), kLabelText.Size(20));
    popup.okButton = AddButton(row, "Ok", Sized(72, 54), {.key = "broken.ok", .fontSize = 22});
    game.brokenItemPopup = popup;
}

// It stays until the player has read it, as play goes on unsaved.
void AddCannotSaveNotice(GamePlayController& game) {
    Object& notice = AddHudNotice(game, "CannotSave", "save.failed", Tone::Red, 150);
    AddLabel(notice, "save.failedHint", Filling({12, 44, 12, 58}), kSmallText);
    // The button closes the notice directly, with no controller involved. Holding the notice by
    // reference is fine because the button is part of it.
    AddButton(notice, "CannotSaveOk", Pinned(Pin::kBottom, {0, 6}, {96, 48}), {.key = "save.ok", .fontSize = 22})
        .onClick.Subscribe(&notice, [&notice] { notice.SetActive(false); });
    game.saveController->cannotSaveNotice = notice;
}

void AddTaskCompletedPanel(GamePlayController& game) {
    const Window window = AddWindow(game.object(), "TaskCompletedPanel",
                                    {.titleKey = "task.completed",
                                     .size = {420, 420},
                                     .tone = Tone::Gold,
                                     .order = CanvasOrder::kReward,
                                     .closing = Closing::None});
    // Added before the icon so that it lies behind it. The centres differ by only 10, which makes
    // the rays spread around the prize.
    AddSunburst(window.body, Centered(Pin::kTop, {0, -110}, {280, 280}));
    game.taskCompletedPanel = window.root;
    game.bonusItemIcon = AddIcon(window.body, "", Centered(Pin::kTop, {0, -100}, {136, 136}));
    // The icon reaches down to 168 (100 plus half of 136) and this text begins at 175, so a larger
    // icon means moving the count.
    game.bonusItemCountText = AddText(window.body, "Count", Centered(Pin::kTop, {0, -205}, {300, 60}), kBannerText);
    game.claimButton = AddButton(window.body, "Claim", Pinned(Pin::kBottom, {}, {240, 72}), {.key = "task.claim"});
    CelebrateTaps(*game.claimButton);
}

}  // namespace

// Call this once the save controller has been set on `game`, since AddCannotSaveNotice stores its
// notice there.
void AddControllerPanels(GamePlayController& game) {
    AddBossBar(game);
    AddAttackCooldown(game);
    AddBrokenItemPopup(game);
    AddCannotSaveNotice(game);
    AddTaskCompletedPanel(game);
}

}  // namespace tide
