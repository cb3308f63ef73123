/*
 * Checks for the inspect key every frame and, when it is pressed, logs the ID, name and equipped
 * state of the player's items without changing them.
 */
#include "game/economy/inventory/inventory_debug_tool.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/item_data.h"

namespace tide {

void InventoryDebugTool::OnFrame() {
    if (!Input::InspectKeyPressed()) return;
    const std::vector<ItemPtr>& items = gamePlayController->inventoryData->itemInstances;
    if (items.empty()) return Log::Info("📦 Inventory is empty.");
    Log::Info("📦 Inventory contains {0} items:", items.size());
    for (const ItemPtr& item : items) {
        // The name lives in the definition, so an item without one gets a placeholder.
        Log::Info("- {} | {} | {}", item->uniqueID, item->baseItemData ? item->baseItemData->itemName : "(unknown)",
                  item->isEquipped ? "Equipped" : "Unequipped");
    }
}

}  // namespace tide
