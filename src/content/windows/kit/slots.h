#pragma once

#include <string>

#include "content/windows/kit/skin.h"
#include "engine/math/color.h"
#include "engine/scene/prefab.h"
#include "engine/ui/placement.h"
#include "game/core/data/item_data.h"

namespace tide {

class Image;
class ResourceUIItem;
class Text;

/// A tile that shows one thing.
struct SlotParts {
    /// On the slot's own object. Tint it with `RarityColor`.
    Image& frame;
    Image& icon;
    /// In the bottom-right corner.
    Text& amount;
};

Color RarityColor(ItemData_Scriptable::ItemRarity rarity);

/// Looks best from 72 to 130 units a side. `MakeButton` makes it tappable.
SlotParts AddSlot(Object& parent, std::string name, const Placement& placement, std::string icon = {});
SlotParts MakeSlot(Object& object, const Placement& placement, std::string icon = {});

/// An icon and an amount on a pill, best about 120 x 36.
ResourceUIItem& AddChip(Object& parent, std::string name, const Placement& placement, std::string icon = {},
                        Surface pill = Surface::Well);
ResourceUIItem& MakeChip(Object& object, const Placement& placement, std::string icon = {},
                         Surface pill = Surface::Well);

// Entries with a `ResourceUIItem`, for lists of costs and rewards.
Prefab ChipPrefab(Vec2 size = {124, 38});
Prefab RewardSlotPrefab(float side = 96);

}  // namespace tide
