#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace tide {

class GamePlayController;
class Inventory_Container;
class Object;

/// The player's inventory, and its button on the heads-up display.
void AddInventory(GamePlayController& game);
/// A closed inventory window; whoever adds it binds its close button, "InventoryClose".
Inventory_Container& AddInventoryWindow(GamePlayController& game, Object& parent, std::string name,
                                        std::string titleKey);
/// The workbench, with its recipes and its scrolls. Needs the inventory.
void AddCraftWindow(GamePlayController& game);
/// What tells of the scrolls that a new level brings.
void AddScrollAnnouncement(GamePlayController& game);
void AddTradeWindow(GamePlayController& game);
/// The workbench, the store, the bag and the harbor fill their lists as they open, which the painting of the windows
/// at load would miss. For that painting, this puts one entry for every item or ship in each list, with its picture;
/// destroy them after.
std::vector<Ref<Object>> AddRehearsalEntries(const GamePlayController& game);

}  // namespace tide
