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
/// Entries put in the lists of the windows for their painting at load.
struct RehearsalEntries {
    std::vector<Ref<Object>> spent;  ///< To destroy after the painting.
    /// To hide after it: the store fills the tiles that its grid has as it opens, and making them would be most of
    /// the cost of its first frame.
    std::vector<Ref<Object>> kept;
};

/// The workbench, the store, the bag and the harbor fill their lists as they open, which the painting of the windows
/// at load would miss. For that painting, this puts one entry for every item or ship in each list, with its picture.
RehearsalEntries AddRehearsalEntries(const GamePlayController& game);

}  // namespace tide
