#include "content/windows/core/controller_panels.h"

#include "content/windows/hud.h"
#include "content/windows/kit/kit.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/interface/widgets.h"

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
    ring.fill = ImageFill::Radial;
    game.attackCooldown = ring;
    game.attackCooldownCanvasGroup = ring.object().Add<CanvasGroup>();
    game.attackCooldownCanvasGroup->alpha = 0;
}

// Items break in the middle of fights, so this keeps to the top of the screen and leaves the joystick free.
void AddBrokenItemPopup(GamePlayController& game) {
    const Window window = AddWindow(game.object(), "BrokenItemPopup",
                                    {.titleKey = "broken.title",
                                     .size = {430, 190},
                                     .tone = Tone::Red,
                                     .order = CanvasOrder::kPopup,
                                     .closing = Closing::None,
                                     .modal = false,
                                     .pin = Pin::kTop,
                                     .offset = {0, -260}});
    Object& row = AddRow(window.body, "Row", Filling(), 12);
    BrokenItemWindow& popup = game.object().Add<BrokenItemWindow>();
    popup.root = window.root;
    popup.weaponImage = AddSlot(row, "Item", Sized(92, 92)).icon;
    popup.weaponNameText = AddText(row, "Name", Sized(0, 92), kHeadingText);
    popup.okButton = AddButton(row, "Ok", Sized(96, 64), {.key = "broken.ok"});
    game.brokenItemPopup = popup;
}

void AddTaskCompletedPanel(GamePlayController& game) {
    const Window window = AddWindow(game.object(), "TaskCompletedPanel",
                                    {.titleKey = "task.completed",
                                     .size = {420, 420},
                                     .tone = Tone::Gold,
                                     .order = CanvasOrder::kReward,
                                     .closing = Closing::None});
    AddSunburst(window.body, Centered(Pin::kTop, {0, -110}, {280, 280}));
    game.taskCompletedPanel = window.root;
    game.bonusItemIcon = AddIcon(window.body, "", Centered(Pin::kTop, {0, -100}, {136, 136}));
    game.bonusItemCountText = AddText(window.body, "Count", Centered(Pin::kTop, {0, -205}, {300, 60}), kBannerText);
    game.claimButton = AddButton(window.body, "Claim", Pinned(Pin::kBottom, {}, {240, 72}), {.key = "task.claim"});
}

}  // namespace

void AddControllerPanels(GamePlayController& game) {
    AddBossBar(game);
    AddAttackCooldown(game);
    AddBrokenItemPopup(game);
    AddTaskCompletedPanel(game);
}

}  // namespace tide
