/*
 * Builds the panel for a tower and connects it to a TowerManager, which lives on its own "Towers"
 * object under the game's. The window hangs below that object, and each picture, text and button
 * the manager has to update is stored in one of its fields. The controller gets the manager last,
 * once all of these are set.
 */
#include "content/windows/combat/tower_window.h"

#include "content/art/effects.h"
#include "content/windows/kit/kit.h"
#include "engine/render/particles.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/interface/widgets.h"
#include "game/player/towers/tower_manager.h"
#include "game/player/towers/ui_resource_display.h"

namespace tide {
namespace {

// Two chips of 92 and a gap of 4 take 188 of the 190 units in the price row. A third line would
// need a wider row.
constexpr int kPriceLines = 2;

Text& AddStatistic(Object& column, const std::string& key, std::string icon) {
    Object& row = MakeRow(AddPanel(column, "Statistic", Sized(0, 42)), 8, {10, 0});
    AddIcon(row, std::move(icon), Sized(30, 30));
    AddLabel(row, key, Sized(0, 32), kBodyText.Left().OneLine());
    return AddText(row, "Value", Sized(40, 32), kHeadingText.Right());
}

// Each chip carries its own UIResourceDisplay, tied to that chip's picture and amount, so the
// lines can show different resources.
void AddPriceLine(Object& row) {
    const ResourceUIItem& chip = AddChip(row, "Price", Sized(92, 42));
    UIResourceDisplay& display = chip.object().Add<UIResourceDisplay>();
    display.resourceImage = chip.icon;
    display.resourceText = chip.amountText;
}

}  // namespace

// The order matters, as the manager receives a plain list in which a sprite is known only by its
// position.
std::vector<Sprite> TowerSprites() {
    return {Sprite("tower_timber"), Sprite("tower"), Sprite("tower_keep")};
}

void AddTowerWindow(GamePlayController& game) {
    TowerManager& towers = game.object().AddChild("Towers").Add<TowerManager>();
    // To the left, clear of the buttons that a fight needs.
    const Window window = AddWindow(towers.object(), "TowerPanel",
                                    {.size = {440, 304}, .modal = false, .pin = Pin::kBottom, .offset = {-46, 16}});
    towers.gamePlayController = game;
    towers.towerUIPanel = window.root;
    towers.towerNameText = window.title;
    towers.towerSprites = TowerSprites();
    towers.upgradeShine = effects::Attach(effects::LevelUp(), towers.object());
    towers.upgradeShine->object().SetLocalScale(1.8f);

    Object& portrait = AddPanel(window.body, "Portrait", Pinned(Pin::kTopLeft, {}, {112, 138}), Surface::Well);
    towers.towerImage = AddIcon(portrait, {}, Filling({10, 4, 10, 22}));
    towers.levelText = AddText(portrait, "Level", BottomStrip(28, {4, 3}), kLabelText.Size(21).OneLine());

    // Starts at 120 to clear the portrait, which is 112 wide. Three rows of 42 with two gaps of 6
    // make 138, the portrait's height, so a fourth statistic would not fit.
    Object& statistics = AddColumn(window.body, "Statistics", TopStrip(138, {120, 0, 0, 0}), 6);
    towers.damageText = AddStatistic(statistics, "tower.damage", "CardAttack");
    towers.attackRateText = AddStatistic(statistics, "tower.rate", "hourglass");
    towers.rangeText = AddStatistic(statistics, "tower.range", "target");

    // Has to be set before the loop below, which adds the price lines through it.
    towers.resourcesParent = AddRow(window.body, "Prices", Pinned(Pin::kBottomLeft, {}, {190, 68}), 4, Pin::kLeft);
    for (int line = 0; line < kPriceLines; ++line) AddPriceLine(*towers.resourcesParent);
    towers.upgradeButton = AddButton(window.body, "Upgrade", Pinned(Pin::kBottomRight, {}, {192, 68}),
                                     {.key = "tower.upgrade", .icon = "upgrade", .fontSize = 24});
    game.towerManager = towers;
}

}  // namespace tide
