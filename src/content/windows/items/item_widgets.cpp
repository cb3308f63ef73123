/*
 * Makes the small parts that item screens share: tiles coloured by rarity, their frames and marks,
 * the quantity picker and the hint for an empty place. Each function builds its objects under a
 * given parent and returns references to the parts whose values the caller sets later.
 */
#include "content/windows/items/item_widgets.h"

#include "content/windows/kit/kit.h"
#include "game/economy/inventory/item_slot.h"

namespace tide {
namespace {

constexpr Color kEmptyTile = Color::Hex(0xF3DFB8);

// Adds `step` to the slider's value on each tap: from 3, a step of -1 asks for 2. The slider is
// held by reference, so it must live as long as the button; here both are in one row.
void AddStepButton(Object& row, std::string name, std::string icon, Slider& slider, float step) {
    AddButton(row, std::move(name), Sized(48, 50), {.icon = std::move(icon), .tone = Tone::Wood})
        .onClick.Subscribe(&slider, [&slider, step] { slider.SetValue(slider.Value() + step); });
}

}  // namespace

SlotParts MakeItemTile(Object& object, const Placement& placement) {
    const SlotParts parts = MakeSlot(object, placement);
    RarityTile& tile = object.Add<RarityTile>();
    // The position in `rarityColors` is the number of the rarity, so the array must follow the
    // order of the ItemRarity enum.
    for (int rarity = 0; Color & color : tile.rarityColors) {
        color = RarityColor(static_cast<ItemData_Scriptable::ItemRarity>(rarity++));
    }
    tile.emptyColor = kEmptyTile;
    return parts;
}

SlotParts AddItemTile(Object& parent, std::string name, const Placement& placement) {
    return MakeItemTile(parent.AddChild(std::move(name)), placement);
}

Button& MakeTileButton(Object& tile) {
    Button& button = MakeButton(tile);
    button.disabledTint = kWhite;
    return button;
}

Image& AddTileFrame(Object& tile) {
    return AddImage(tile, "Frame", Filling(-2), SurfaceSprite(Surface::Frame), palette::kFire);
}

Object& AddWornMark(Object& tile) {
    Object& mark =
        AddImage(tile, "Worn", Centered(Pin::kTopRight, {-11, -11}, {32, 32}), DiscSprite(), palette::kPanel).object();
    AddIcon(mark, "check", Filling(3));
    return mark;
}

GearMarks AddGearMarks(Object& tile) {
    Object& marks = AddElement(tile, "Gear");
    return {marks, AddText(marks, "Level", TopStrip(22, {8, 4}), kSmallText.Size(18).Left().OneLine()),
            AddBar(marks, "Durability", BottomStrip(11, {10, 10}))};
}

Slider& AddQuantityPicker(Object& parent, const Placement& placement) {
    Object& row = AddRow(parent, "Picker", placement, 6);
    Slider& slider = AddSlider(row, "Quantity", Sized(0, 48));
    slider.wholeNumbers = true;
    AddStepButton(row, "Less", "minus", slider, -1);
    // The slider has to exist before the buttons that move it, so it is made first and then moved
    // behind "Less". The row ends up as Less, Quantity, More.
    slider.object().SetSiblingIndex(1);
    AddStepButton(row, "More", "plus", slider, 1);
    return slider;
}

Object& AddEmptyHint(Object& parent, std::string icon, const std::string& key) {
    Object& hint = AddColumn(parent, "Hint", Filling({40, 10}), 6);
    AddIcon(hint, std::move(icon), Sized(84, 84)).color = kWhite.WithAlpha(0.75f);
    AddLabel(hint, key, Sized(0, 54), kBodyText);
    return hint;
}

}  // namespace tide
