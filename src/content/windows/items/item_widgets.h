#pragma once

// The parts that the inventory, the workbench and the trade screen share.

#include <string>

#include "content/windows/kit/slots.h"

namespace tide {

class Button;
class Slider;

/// A slot that takes the colour of its item's rarity.
SlotParts MakeItemTile(Object& object, const Placement& placement);
SlotParts AddItemTile(Object& parent, std::string name, const Placement& placement);
/// A tile keeps its colours while it does not answer taps.
Button& MakeTileButton(Object& tile);
/// The bright frame around a tile that is chosen.
Image& AddTileFrame(Object& tile);
/// The tick on gear that the hero wears.
Object& AddWornMark(Object& tile);

struct GearMarks {
    Object& root;
    Text& level;
    Slider& durability;
};
/// What a tile says about a piece of gear: its level, and a bar of its wear.
GearMarks AddGearMarks(Object& tile);

/// A slider of whole numbers between a minus and a plus button.
Slider& AddQuantityPicker(Object& parent, const Placement& placement);

/// A faded icon over a line of words, in a place that has nothing to show.
Object& AddEmptyHint(Object& parent, std::string icon, const std::string& key);

}  // namespace tide
