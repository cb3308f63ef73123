/*
 * Builds the display of a sea battle and hands its parts to ShipBattleUIController: a card for
 * each side, a column for the cannon icons and the prefab to fill it with. The advice needs no
 * controller, as it is shown or hidden by conditions on the two ships. AddSeaBattleDisplay leaves
 * the screen inactive and needs scenesController to be set, because the buttons that lead home
 * take its pointer while they are built.
 */
#include "content/windows/hud.h"
#include "content/windows/kit/kit.h"
#include "content/windows/sea/sea_windows.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/sea/battle/ship_battle_ui_controller.h"
#include "game/sea/ships/ship.h"

namespace tide {
namespace {

struct ShipCard {
    Image& icon;
    Text& name;
    Slider& bar;
    Text& health;
};

// The icon ends at -2 + 58 = 56, so the name, which starts at 57, just clears it. The bar is made
// first because both the card's own field and its text need it.
ShipCard AddShipCard(Object& row, std::string name, Tone tone) {
    Object& card = AddPanel(row, std::move(name), Sized(0, 0), Surface::Shade);
    Slider& bar = AddBar(card, "Health", BottomStrip(22, {54, 0, 6, 6}), tone);
    return {AddIcon(card, {}, Pinned(Pin::kLeft, {-2, 2}, {58, 58})),
            AddText(card, "Name", TopStrip(26, {57, 2, 6, 0}), kLabelText.Size(19).Left().OneLine()), bar,
            AddBarText(bar)};
}

// The function runs on the root of a new icon and ties its parts to the component there.
Prefab CannonIcon() {
    return {"CannonIcon", [](Object& root) {
                UIContainerWithReload& icon = root.Add<UIContainerWithReload>();
                icon.itemIcon = MakeSlot(root, Sized(52, 52)).icon;
                icon.reloadLayer =
                    AddImage(root, "Reload", Filling(3), SurfaceSprite(Surface::Plain), palette::kInk.WithAlpha(0.6f));
                icon.reloadLayer->fill = ImageFill::Vertical;
                // At 0 the dark layer covers nothing, so a new icon starts out clear.
                icon.reloadLayer->fillAmount = 0;
            }};
}

// No ship at all counts as not afloat, so callers that mean "lost" have to test for null
// themselves.
bool IsAfloat(const Object* ship) {
    return ship && ship->Get<Ship>()->isAlive;
}

/// What to do next: how to fight, or, once the player's ship is lost, where to go.
void AddAdvice(GamePlayController& game, Object& screen) {
    Text& hint = AddLabel(screen, "sea.hint", Pinned(Pin::kBottom, {0, 14}, {490, 40}), kSmallText);
    // The first test also guards the second, which reads the target through the player's ship. The
    // hint goes as soon as either ship is lost or there is no target.
    ShowOnHudWhile(game, hint.object(),
                   [&game] { return IsAfloat(game.playerShip) && IsAfloat(game.playerShip->Get<Ship>()->target); });

    Object& notice = AddPanel(screen, "Sunk", Pinned(Pin::kTop, {0, -164}, {400, 170}), Surface::Shade);
    notice.Add<PopIn>();
    AddLabel(notice, "sea.sunk", TopStrip(72, {16, 10}), kLabelText);
    AddButton(notice, "LimpHome", Pinned(Pin::kBottom, {0, 14}, {220, 64}), {.key = "sea.home", .icon = "home"})
        .onClick.Subscribe(game.scenesController.Get(), &ScenesController::GoToBase);
    // The extra null test keeps the notice away while there is no player's ship, for which
    // IsAfloat is false as well.
    ShowOnHudWhile(game, notice, [&game] { return game.playerShip && !IsAfloat(game.playerShip); });
}

}  // namespace

void AddSeaBattleDisplay(GamePlayController& game) {
    Object& screen = AddScreen(game.object(), "SeaBattle", CanvasOrder::kHud);
    screen.SetActive(false);
    ShipBattleUIController& display = screen.Add<ShipBattleUIController>();
    game.shipBattleUIController = display;
    display.root = screen;

    // In the top row, which the level and the money leave free at sea.
    Object& sides = AddRow(screen, "Sides", Pinned(Pin::kTop, {0, -10}, {400, 56}), 6);
    const ShipCard player = AddShipCard(sides, "Player", Tone::Green);
    display.playerShipIcon = player.icon;
    display.playerShipName = player.name;
    display.playerHealthSlider = player.bar;
    display.playerHealthText = player.health;
    const ShipCard enemy = AddShipCard(sides, "Enemy", Tone::Red);
    display.enemyShipIcon = enemy.icon;
    display.enemyShipName = enemy.name;
    display.enemyHealthSlider = enemy.bar;
    display.enemyHealthText = enemy.health;

    // Up the edge, as the player's ship keeps to the lower middle.
    display.cannonIconsContainer =
        AddColumn(screen, "Cannons", Pinned(Pin::kBottomLeft, {12, 64}, {52, 420}), 6, Pin::kBottom);
    display.cannonIconPrefab = CannonIcon();
    AddAdvice(game, screen);

    AddButton(screen, "SailHome", Pinned(Pin::kTopLeft, {12, -12}, {52, 54}), {.icon = "home"})
        .onClick.Subscribe(game.scenesController.Get(), &ScenesController::GoToBase);
}

}  // namespace tide
