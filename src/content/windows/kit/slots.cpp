/*
 * Builds the small tiles and pills that pair an icon with an amount. The Add functions create a
 * child and pass it to the matching Make function, which furnishes an object that already exists;
 * the prefabs run the same Make functions on the root of an instance. No amount is written here:
 * callers fill it in through the returned parts or the `ResourceUIItem`.
 */
#include "content/windows/kit/slots.h"

#include "content/windows/kit/labels.h"
#include "content/windows/kit/motion.h"
#include "content/windows/kit/panels.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "game/core/interface/widgets.h"

namespace tide {

Color RarityColor(ItemData_Scriptable::ItemRarity rarity) {
    using enum ItemData_Scriptable::ItemRarity;
    switch (rarity) {
        case Common: return Color::Hex(0xC9DCEF);
        case Uncommon: return Color::Hex(0x9BE86F);
        case Rare: return Color::Hex(0x62BDFF);
        case Epic: return Color::Hex(0xCB92FF);
        case Legendary: return Color::Hex(0xFFCB45);
    }
    // Reached only by a value outside the five names; white leaves a tinted sprite as it is.
    return kWhite;
}

SlotParts AddSlot(Object& parent, std::string name, const Placement& placement, std::string icon) {
    return MakeSlot(parent.AddChild(std::move(name)), placement, std::move(icon));
}

SlotParts MakeSlot(Object& object, const Placement& placement, std::string icon) {
    // The panel's own image serves as the frame, so tinting it later recolours the tile without
    // touching the icon.
    Image& frame = *MakePanel(object, placement, Surface::Slot).Get<Image>();
    frame.color = RarityColor(ItemData_Scriptable::ItemRarity::Common);
    AddImage(object, "Glow", Filling({8, 6, 8, 11}), GlowSprite(), kWhite.WithAlpha(0.6f));
    Image& picture = AddIcon(object, std::move(icon), {{0.13f, 0.16f}, {0.87f, 0.9f}});
    return {frame, picture, AddText(object, "Amount", BottomStrip(24, {8, 8}), kLabelText.Size(21).Right().OneLine())};
}

ResourceUIItem& AddChip(Object& parent, std::string name, const Placement& placement, std::string icon, Surface pill) {
    return MakeChip(parent.AddChild(std::move(name)), placement, std::move(icon), pill);
}

ResourceUIItem& MakeChip(Object& object, const Placement& placement, std::string icon, Surface pill) {
    Element::Of(object).SetPlacement(placement);
    // A placement without a positive height falls back to 36, since all the sizes below derive
    // from it. At 40, the pill starts 12 in, the icon is 46 wide and overhangs it, and the text
    // starts at 44, where the icon ends.
    const float height = placement.size.y > 0 ? placement.size.y : 36;
    AddPanel(object, "Pill", Filling({height * 0.3f, 2, 0, 2}), pill);
    ResourceUIItem& chip = object.Add<ResourceUIItem>();
    chip.icon = AddIcon(object, std::move(icon), Pinned(Pin::kLeft, {-2, 0}, Vec2(height * 1.15f)));
    chip.amountText =
        AddText(object, "Amount", Filling({height * 1.1f, 0, 9, 0}), kLabelText.Size(height * 0.58f).OneLine());
    return chip;
}

Prefab ChipPrefab(Vec2 size) {
    return {"Chip", [size](Object& root) { MakeChip(root, Sized(size.x, size.y)); }};
}

Prefab RewardSlotPrefab(float side) {
    return {"Reward", [side](Object& root) {
                // The frame is not passed on, so a reward keeps the Common tint.
                const SlotParts slot = MakeSlot(root, Sized(side, side));
                ResourceUIItem& item = root.Add<ResourceUIItem>();
                item.icon = slot.icon;
                item.amountText = slot.amount;
                root.Add<PopIn>(0.3f);
            }};
}

}  // namespace tide
