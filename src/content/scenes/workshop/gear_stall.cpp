#include "content/scenes/workshop/gear_stall.h"

#include <string>
#include <vector>

#include <fmt/core.h>

#include "content/art/figures/item_models.h"
#include "content/scenes/workshop/commands.h"
#include "content/windows/items/item_windows.h"
#include "content/windows/kit/kit.h"
#include "engine/render/renderer.h"
#include "game/core/controller/game_play_controller.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/economy/inventory/inventory_debug_tool.h"
#include "game/economy/inventory/item_details_window.h"
#include "game/economy/inventory/item_slot.h"
#include "game/economy/trade/store_manager.h"

namespace tide {
namespace {

using Inventory = Inventory_Container;

/// The name of the pool that `ClearAllSlots` empties under the tab that is open.
const char* ShownPool(const Inventory& inventory) {
    const auto isShown = [&inventory](int panel) { return inventory.panels[panel]->IsActive(); };
    if (isShown(Inventory::ITEMS_PANEL)) return "Equipment";
    if (isShown(Inventory::AMMO_PANEL)) return "Ammo";
    return "Items";
}

Inventory& AddClosableInventory(GamePlayController& game, Object& stall, std::string name, std::string titleKey) {
    Inventory& inventory = AddInventoryWindow(game, stall, std::move(name), std::move(titleKey));
    Object& window = inventory.object();
    window.FindDescendant("InventoryClose")->Get<Button>()->onClick.Subscribe(&window, [&window] {
        window.SetActive(false);
    });
    return inventory;
}

void AddSign(Object& signs, const std::string& name, const std::string& key, Object& window) {
    AddButton(signs, name, Sized(130, 56), {.key = key, .fontSize = 22}).onClick.Subscribe(&window, [&window] {
        window.SetActive(true);
    });
}

/// The hero's own bag once more, under a strip of what its window can do and no button of play calls.
void AddBagCommands(Inventory& bag) {
    Object& commands = AddColumn(*bag.object().FindDescendant("Column"), "Commands", Sized(0, 124), 6);
    Object& first = AddRow(commands, "First", Sized(0, 44), 6);
    Object& second = AddRow(commands, "Second", Sized(0, 44), 6);
    Text& answer = AddText(commands, "Answer", Sized(0, 24), kNoteText.OneLine());

    // Wears his pieces of gear in turn, each from its slot.
    AddCommand(first, "UseSlot", Sized(0, 0), [&bag, taps = 0u]() mutable {
        bag.ChangePanel(Inventory::ITEMS_PANEL);
        std::vector<ItemSlot*> filled;
        for (ItemSlot* slot : bag.equiepmentSlots) {
            if (slot->itemInstance) filled.push_back(slot);
        }
        if (!filled.empty()) filled[taps++ % filled.size()]->UseSlot();
    });
    AddCommand(first, "UnSelect", Sized(0, 0), [&bag] { bag.UnSelect(); });
    AddCommand(first, "CheckCells", Sized(0, 0), [&bag] { bag.CheckCells(); });
    AddCommand(second, "ClearAllSlots", Sized(150, 0), [&bag] { bag.ClearAllSlots(ShownPool(bag)); });
    // The slots share one name, so the first answers to it, and a resource's name finds none.
    AddCommand(second, "FindResourceSlotIndex", Sized(0, 0), [&bag, &answer] {
        const std::string slot = bag.itemSlots.empty() ? "Slot" : bag.itemSlots.front()->object().Name();
        answer.text = fmt::format("\"{}\" {}    \"Wood\" {}", slot, bag.FindResourceSlotIndex(slot),
                                  bag.FindResourceSlotIndex("Wood"));
    });
}

}  // namespace

void PlaceGearStall(GamePlayController& game, Vec3 center) {
    Object& stall = Object::Create("GearStall", center);
    stall.Add<InventoryDebugTool>().gamePlayController = game;
    for (float x = -1; const char* item : {"WoodArmor", "IronHelmet", "SteelArmor"}) {
        AddModel(stall, item, ItemMesh(item), {x++, 0.4f, 0});
    }

    Inventory& stock = AddClosableInventory(game, stall, "Stock", "workshop.stock");
    stock.mainInventory = false;
    stock.itemDetailsWindow->equipButton->object().SetActive(false);
    stock.object().Add<ShopInventoryContainer>().gamePlayController = game;
    // One canvas holds both signs, so that no distance of the camera can lay one over the other.
    Object& signs = MakeColumn(AddWorldCanvas(stall, "Signs", kUp * 2.4f, {130, 120}), 8);
    AddSign(signs, "OpenStock", "workshop.stock", stock.object());

    Inventory& bag = AddClosableInventory(game, stall, "BagTools", "workshop.bag");
    AddBagCommands(bag);
    AddSign(signs, "OpenBag", "workshop.bag", bag.object());
}

}  // namespace tide
