/*
 * Puts the hero's state on the HUD in three parts: the level bar, the weapon with its ammunition,
 * and the health bar with the food and bomb buttons. Each part creates its widgets, hands them to
 * the game or to a display component that updates them, and registers conditions that decide when
 * they are visible. The weapon and supplies components share one dock and sit on the dock itself,
 * so they stay active while their widgets are hidden.
 */
#include "content/windows/hero/hero_windows.h"
#include "content/windows/hud.h"
#include "content/windows/kit/kit.h"
#include "engine/animation/animator.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/interface/ui_button_containers.h"
#include "game/player/display/supplies_display.h"
#include "game/player/display/weapon_ui_controller.h"

namespace tide {
namespace {

void AddLevelBar(GamePlayController& game) {
    Object& level = AddElement(GetHudDock(game, HudDock::Level), "Experience");
    level.Add<PopIn>(0.3f);
    Slider& bar = AddBar(level, "Bar", Pinned(Pin::kRight, {}, {150, 26}), Tone::Blue);
    Object& medal = AddImage(level, "Medal", Pinned(Pin::kLeft, {}, {52, 54}), RoundButtonSprite(Tone::Gold)).object();
    game.experienceLevel = AddText(medal, "Level", Filling({6, 4, 6, 10}), kTitleText.Size(28).OneLine());
    game.experienceLevel_Slider = bar;

    StateMachine machine;
    machine.Add("Still");
    // A quick jolt: the bar grows to 1.35 of its height in 0.08 s and settles by 0.3 s. Restart
    // lets a second gain replay it from the beginning.
    machine.Add("ScaleUp", Clip(0.3f).Stretch("", {{0, Vec3(1)}, {0.08f, {1.05f, 1.35f, 1}}, {0.3f, Vec3(1)}}));
    machine.FromAny("ScaleUp").On("ScaleUp").Restart().Fade(0);
    // Sits on the bar, so the medal beside it keeps its size. Real time keeps the jolt independent
    // of the game's clock.
    bar.object().Add<Animator>(machine).realTime = true;

    game.uIButtonData->Register("Experience", level);
    ShowOnHudWhile(game, level, [&game] { return game.gameData->experienceUnlocked; });
}

void AddWeaponDisplay(GamePlayController& game) {
    Object& dock = GetHudDock(game, HudDock::Weapon);
    WeaponUIController& display = dock.Add<WeaponUIController>();
    game.weaponUIController = display;
    display.gamePlayController = game;

    // Raised by 46 to stand clear of the health strip, which takes the lowest 40 units of the same
    // dock.
    Object& panel = AddPanel(dock, "Weapon", Pinned(Pin::kBottomLeft, {0, 46}, {88, 104}), Surface::Shade);
    panel.SetActive(false);
    panel.Add<PopIn>(0.5f);
    display.weaponHUD = panel;
    const Placement face = Pinned(Pin::kTop, {0, -7}, {72, 72});
    AddImage(panel, "Disc", face, DiscSprite(), palette::kPanel.WithAlpha(0.9f));
    display.weaponIcon = AddIcon(panel, {}, Pinned(Pin::kTop, {0, -11}, {64, 64}));
    // Lies over the icon on the same disc and starts with nothing filled. During a reload,
    // fillAmount sets how much of the circle is darkened.
    display.reloadOverlay = AddImage(panel, "Reload", face, DiscSprite(), palette::kInk.WithAlpha(0.55f));
    display.reloadOverlay->fill = ImageFill::Radial;
    display.reloadOverlay->fillAmount = 0;
    display.weaponDurability = AddBar(panel, "Durability", Pinned(Pin::kBottom, {0, 7}, {72, 14}), Tone::Gold);

    // Hangs outside the weapon panel: its right edge is 62 past the panel's and it is 58 wide,
    // which leaves a gap of 4.
    Object& ammo = AddPanel(panel, "Ammo", Pinned(Pin::kBottomRight, {62, 0}, {58, 68}), Surface::Shade);
    display.ammoContainer = ammo;
    display.ammoIcon = AddIcon(ammo, "Arrow", Pinned(Pin::kTop, {0, -4}, {36, 36}));
    display.ammoCount = AddText(ammo, "Count", BottomStrip(26, 3), kLabelText.Size(21).OneLine());
}

// A small bubble over the button's upper left corner. The returned text is blank until the
// supplies display writes the stock.
Text& AddCount(Button& button) {
    Object& pill = AddPanel(button.object(), "Stock", Pinned(Pin::kTopLeft, {-10, 7}, {42, 28}), Surface::Bubble);
    return AddText(pill, "Count", Filling({5, 2, 5, 4}), kHeadingText.Size(19).OneLine());
}

void AddSupplies(GamePlayController& game) {
    Object& dock = GetHudDock(game, HudDock::Weapon);
    SuppliesDisplay& supplies = dock.Add<SuppliesDisplay>();
    supplies.gamePlayController = game;

    Object& health = AddElement(dock, "Health", Pinned(Pin::kBottomLeft, {}, {150, 40}));
    health.Add<PopIn>(0.5f);
    // Bar and heart overlap by 124 + 42 - 150 = 16 units. The heart is added later and so covers
    // the bar's end.
    supplies.healthBar = AddBar(health, "Bar", Pinned(Pin::kRight, {}, {124, 26}), Tone::Red);
    supplies.healthText = AddBarText(*supplies.healthBar, 19);
    AddIcon(health, "heart", Pinned(Pin::kLeft, {}, {42, 42}));
    ShowOnHudWhile(game, health, [&supplies] { return supplies.IsHurt(); });

    Button& food = AddHudButton(game, HudButton::Food);
    supplies.foodButton = food;
    // Relies on the button having a child called "Icon"; without it the lookup would have nothing
    // to dereference. The display keeps the image so that it can change with the food on offer.
    supplies.foodIcon = food.object().FindChild("Icon")->Get<Image>();
    supplies.foodCount = AddCount(food);
    food.onClick.Subscribe(&supplies, &SuppliesDisplay::Eat);
    // Dimmed rather than hidden at full health, or the bomb button would shift under the thumb in mid-fight.
    ShowOnHudWhile(game, food.object(),
                   [&game, &supplies] { return game.gameData->inventoryUnlocked && supplies.HasFood(); });

    Button& bomb = AddHudButton(game, HudButton::Bomb);
    supplies.bombButton = bomb;
    supplies.bombCount = AddCount(bomb);
    bomb.onClick.Subscribe(&game, &GamePlayController::ThrowTheBomb);
    ShowOnHudWhile(game, bomb.object(), [&supplies] { return supplies.HasBombs(); });
}

}  // namespace

void AddHeroHud(GamePlayController& game) {
    AddLevelBar(game);
    AddWeaponDisplay(game);
    AddSupplies(game);
}

}  // namespace tide
