/*
 * Builds three popups: the details of a piece of gear in the inventory, the same for a trade, and
 * the details of a resource. AddPopup makes the shell they share, and each builder then adds rows
 * to its column and stores the widgets in the fields of a details component on the popup's root.
 * The two gear popups also share MakeItemDetails, which fills the name, icon, rarity and
 * statistics before either adds its own rows. Rows stand in the order in which they are added, so
 * the order of the calls is the layout. The texts and bars get no item values here, only captions
 * and the scales of the bars.
 */
#include "content/windows/items/details_windows.h"

#include "content/windows/items/item_widgets.h"
#include "content/windows/kit/kit.h"
#include "game/core/interface/widgets.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/economy/inventory/item_details_window.h"
#include "game/economy/inventory/resource_details_window.h"

namespace tide {
namespace {

// Also the side of the square icon tile, so that the tile fills the height of the header.
constexpr float kHeaderHeight = 128;
constexpr float kStatHeight = 42;
constexpr float kButtonHeight = 68;

// The values at which the bars of the statistics are full.
constexpr float kFastestSwing = 2;
constexpr float kLongestReach = 3;
// A full reload bar means the slowest gun, the reverse of the melee speed bar, which is full for
// the fastest swing.
constexpr float kSlowestShot = 1.2f;

/// A popup whose ribbon names the thing. Its panel is as tall as the rows of `column` that are shown.
struct Popup {
    Window window;
    Object& column;
    Image& icon;
    /// A column beside the icon.
    Object& summary;
};

// Closing::Custom leaves the close button unbound, so each caller has to subscribe to
// `window.close`: MakeItemDetails binds it to Hide and AddResourceDetails to Close. The window
// gets no title key either, because its title text is handed on as the field for the name of the
// item.
Popup AddPopup(Object& parent, std::string name) {
    const Window window =
        AddWindow(parent, std::move(name),
                  {.size = {460, 0}, .tone = Tone::Purple, .order = CanvasOrder::kPopup, .closing = Closing::Custom});
    // The window is created with a height of 0, and this makes it follow its rows. What a builder
    // adds to the popup must therefore go into this column, or into the summary, to be counted in
    // the height.
    Object& column = FitToRows(window, 12);
    Object& header = AddRow(column, "Header", Sized(0, kHeaderHeight), 16);
    Image& icon = AddItemTile(header, "Tile", Sized(kHeaderHeight, kHeaderHeight)).icon;
    return {window, column, icon, AddColumn(header, "Summary", Sized(0, 0), 6)};
}

// Each group of rows is an object of its own that fits its content, so hiding the group takes all
// its rows away at once and the popup shrinks with it.
Object& AddStatPanel(Object& column, std::string name) {
    return FitContent(AddColumn(column, std::move(name), Sized(0, 0), 6));
}

/// An icon and a caption; the value goes on its right.
Object& AddStatRow(Object& panel, std::string icon, const std::string& key) {
    Object& row = AddPanel(panel, "Stat", Sized(0, kStatHeight), Surface::Well);
    AddIcon(row, std::move(icon), Pinned(Pin::kLeft, {8, 0}, {34, 34}));
    // The icon ends at 8 + 34 = 42 from the left, and a text value begins 14 + 140 = 154 from the
    // right. The margins of 50 and 160 keep the caption clear of both; a wider value needs a wider
    // right margin.
    AddLabel(row, key, Filling({50, 2, 160, 2}), kBodyText.Left().OneLine());
    return row;
}

Text& AddStatText(Object& panel, std::string icon, const std::string& key) {
    return AddText(AddStatRow(panel, std::move(icon), key), "Value", Pinned(Pin::kRight, {-14, 0}, {140, 32}),
                   kLabelText.Right().OneLine());
}

// `full` is the value that fills the bar, so callers can set the raw statistic instead of a
// fraction: with kLongestReach, a reach of 3 fills it. Statistics that leave out `full`, such as
// accuracy, are full at 1.
Slider& AddStatBar(Object& panel, std::string icon, const std::string& key, Tone tone, float full = 1) {
    Slider& bar =
        AddBar(AddStatRow(panel, std::move(icon), key), "Value", Pinned(Pin::kRight, {-12, 0}, {140, 20}), tone);
    bar.SetMax(full);
    return bar;
}

// Makes one panel for each kind of gear, all of them in the same popup, and stores each panel
// beside its values so that the ones that do not apply can be hidden.
void AddStatistics(ItemDetailsWindow& details, Object& column) {
    // The assignment yields the field itself, which is dereferenced at once: the panel is stored
    // and then used as the parent of the rows below.
    Object& melee = *(details.meleePanel = AddStatPanel(column, "Melee"));
    details.meleeDamageText = AddStatText(melee, "PerkWarrior", "stat.damage");
    details.meleeRateSlider = AddStatBar(melee, "energy", "stat.speed", Tone::Gold, kFastestSwing);
    details.meleeRangeSlider = AddStatBar(melee, "target", "stat.reach", Tone::Blue, kLongestReach);
    // Durability is a text in all four panels, although its fields are named as sliders.
    details.meleeDurabilitySlider = AddStatText(melee, "repair", "stat.durability");

    Object& gun = *(details.gunPanel = AddStatPanel(column, "Gun"));
    details.gunDamageText = AddStatText(gun, "PerkWarrior", "stat.damage");
    details.gunAccuracySlider = AddStatBar(gun, "target", "stat.accuracy", Tone::Blue);
    details.gunRateSlider = AddStatBar(gun, "clock", "stat.reload", Tone::Gold, kSlowestShot);
    details.gunDurabilitySlider = AddStatText(gun, "repair", "stat.durability");

    Object& armor = *(details.armorPanel = AddStatPanel(column, "Armor"));
    details.armorDefenceText = AddStatText(armor, "shield", "stat.defence");
    details.armorWeightSlider = AddStatBar(armor, "weight", "stat.weight", Tone::Gold);
    details.armorHealthBonusSlider = AddStatBar(armor, "heart", "stat.healthBonus", Tone::Red);
    details.armorDurabilitySlider = AddStatText(armor, "repair", "stat.durability");

    Object& tools = *(details.toolsPanel = AddStatPanel(column, "Tools"));
    details.toolsEfficiencyText = AddStatText(tools, "PerkHarvester", "stat.yield");
    details.toolsDurabilitySlider = AddStatText(tools, "repair", "stat.durability");
}

// The part common to both gear popups. The result is not ready for use yet: AddItemDetails still
// has to call Init, and AddTradeDetails to set `tradeWindow`.
ItemDetailsWindow& MakeItemDetails(const Popup& popup) {
    ItemDetailsWindow& details = popup.window.root.Add<ItemDetailsWindow>();
    // The component sits on the same object that it keeps as its root.
    details.root = popup.window.root;
    details.icon = popup.icon;
    details.itemNameText = popup.window.title;
    details.rarityText = AddText(popup.summary, "Rarity", Sized(0, 34), kHeadingText.Left().OneLine());
    AddStatistics(details, popup.column);
    popup.window.close->onClick.Subscribe(&details, &ItemDetailsWindow::Hide);
    return details;
}

// Returns the text of the number, not the disc, since the number is what changes later.
Text& AddLevelDisc(Object& row, std::string name, Tone tone) {
    Object& disc = AddImage(row, std::move(name), Sized(44, 44), RoundButtonSprite(tone)).object();
    return AddText(disc, "Number", Filling({6, 4, 6, 7}), kLabelText.Size(21).OneLine());
}

/// A caption, and a number that is being chosen.
Text& AddQuantityLine(Object& column, const std::string& key) {
    Object& line = AddRow(column, "Line", Sized(0, 42), 10);
    // Caption and number both grow with their text, so the number follows the caption closely
    // however long its translation is.
    AddLabel(line, key, Sized(0, 0), kBodyText.OneLine().Growing(TextGrowth::Width));
    return AddText(line, "Chosen", Sized(0, 0), kTitleText.OneLine().Growing(TextGrowth::Width));
}

}  // namespace

ItemDetailsWindow& AddItemDetails(Inventory_Container& inventory) {
    const Popup popup = AddPopup(inventory.object(), "ItemDetails");
    ItemDetailsWindow& details = MakeItemDetails(popup);
    // At this point only the fields filled by MakeItemDetails are set. The level texts, the
    // experience bar and the two buttons come after, so Init cannot rely on them.
    details.Init(inventory);

    AddLabel(popup.summary, "details.level", Sized(0, 22), kNoteText.Left());
    // The current level, the experience bar and the next level stand side by side in the order in
    // which they are added.
    Object& progress = AddRow(popup.summary, "Progress", Sized(0, 44), 4);
    details.currentlevelText = AddLevelDisc(progress, "Level", Tone::Blue);
    details.itemExperienceSlider = AddBar(progress, "Experience", Sized(0, 22), Tone::Blue);
    details.nextlevelText = AddLevelDisc(progress, "NextLevel", Tone::Grey);

    Object& buttons = AddRow(popup.column, "Buttons", Sized(0, kButtonHeight), 12);
    // The rules paint this one red.
    details.deleteButton = AddButton(buttons, "Delete", Sized(84, 0), {.icon = "trash", .tone = Tone::Grey});
    details.equipButton = AddButton(buttons, "Equip", Sized(0, 0), {.key = "details.equip"});
    return details;
}

// The parent is a plain object and not an inventory, so Init is not called here; the `tradeWindow`
// flag tells the component which of the two popups it serves.
ItemDetailsWindow& AddTradeDetails(Object& tradeWindow) {
    const Popup popup = AddPopup(tradeWindow, "TradeDetails");
    ItemDetailsWindow& details = MakeItemDetails(popup);
    details.tradeWindow = true;

    // Kept as a whole line, caption included, so that it can be hidden for things that have no
    // level.
    Object& level = *(details.levelLine = AddRow(popup.summary, "Level", Sized(0, 44), 8, Pin::kLeft));
    AddLabel(level, "details.level", Sized(0, 0), kNoteText.OneLine().Growing(TextGrowth::Width));
    details.currentlevelText = AddLevelDisc(level, "Level", Tone::Blue);

    // The amount panel goes below the statistics in the same column; the number in `quantityText`
    // and the slider in `quantitySlider` are separate widgets, and nothing here links them.
    Object& amount = *(details.resourcePanel = AddStatPanel(popup.column, "Amount"));
    details.quantityText = AddQuantityLine(amount, "details.quantity");
    details.quantitySlider = AddQuantityPicker(amount, Sized(0, 54));

    Object& deal = AddRow(popup.column, "Deal", Sized(0, kButtonHeight), 14);
    details.priceText = AddChip(deal, "Price", Sized(170, 50), "Money").amountText;
    // The button has no text key. It is made writable, and its text is kept in `tradeButtonText`,
    // so that the caption can be set while the game runs.
    details.tradeButton = CelebrateTaps(AddButton(deal, "Trade", Sized(0, 0), {.tone = Tone::Gold, .writable = true}));
    details.tradeButtonText = ButtonText(*details.tradeButton);
    return details;
}

// Uses the same shell as the gear popups but another component, so the name, icon and close button
// are bound here and not through MakeItemDetails.
ResourceDetailsWindow& AddResourceDetails(Object& inventoryWindow) {
    const Popup popup = AddPopup(inventoryWindow, "ResourceDetails");
    ResourceDetailsWindow& details = popup.window.root.Add<ResourceDetailsWindow>();
    details.root = popup.window.root;
    details.icon = popup.icon;
    details.nameText = popup.window.title;
    details.resourceType = AddText(popup.summary, "Category", Sized(0, 34), kHeadingText.Left().OneLine());
    AddLabel(popup.summary, "details.owned", Sized(0, 22), kNoteText.Left());
    details.countText = AddChip(popup.summary, "Count", Sized(0, 44), "backpack").amountText;
    popup.window.close->onClick.Subscribe(&details, &ResourceDetailsWindow::Close);

    // The popup holds two steps: this row offers to drop or eat, and the panel below asks how many
    // to drop. Both are built here and kept in separate fields, so that either can be shown
    // without the other.
    Object& info = *(details.infoPanel = AddRow(popup.column, "Info", Sized(0, kButtonHeight), 12));
    details.dropButton = AddButton(info, "Drop", Sized(0, 0), {.key = "details.drop", .tone = Tone::Red});
    details.eatButton = AddButton(info, "Eat", Sized(0, 0), {.key = "details.eat", .icon = "heart"});

    Object& dropping = *(details.quantityPanel = AddStatPanel(popup.column, "Dropping"));
    details.quantityText = AddQuantityLine(dropping, "details.dropQuantity");
    details.quantitySlider = AddQuantityPicker(dropping, Sized(0, 64));
    Object& answers = AddRow(dropping, "Answers", Sized(0, kButtonHeight), 12);
    details.cancelButton = AddButton(answers, "Cancel", Sized(0, 0), {.key = "details.cancel", .tone = Tone::Blue});
    // Shares its caption with the first Drop button, but this is the one that stands under the
    // chosen quantity.
    details.confirmDropButton = AddButton(answers, "Confirm", Sized(0, 0), {.key = "details.drop", .tone = Tone::Red});
    return details;
}

}  // namespace tide
