#include "content/scenes/workshop/gear_stall.h"

#include "content/art/figures/item_models.h"
#include "content/windows/items/item_windows.h"
#include "content/windows/kit/kit.h"
#include "engine/render/renderer.h"
#include "game/core/controller/game_play_controller.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/economy/inventory/inventory_debug_tool.h"
#include "game/economy/inventory/item_details_window.h"
#include "game/economy/trade/store_manager.h"

namespace tide {

void PlaceGearStall(GamePlayController& game, Vec3 center) {
    Object& stall = Object::Create("GearStall", center);
    stall.Add<InventoryDebugTool>().gamePlayController = game;
    for (float x = -1; const char* item : {"WoodArmor", "IronHelmet", "SteelArmor"}) {
        AddModel(stall, item, ItemMesh(item), {x++, 0.4f, 0});
    }

    Inventory_Container& stock = AddInventoryWindow(game, stall, "Stock", "workshop.stock");
    stock.mainInventory = false;
    stock.itemDetailsWindow->equipButton->object().SetActive(false);
    Object& window = stock.object();
    window.Add<ShopInventoryContainer>().gamePlayController = game;
    window.FindDescendant("InventoryClose")->Get<Button>()->onClick.Subscribe(&window, [&window] {
        window.SetActive(false);
    });

    Object& sign = AddWorldCanvas(stall, "Sign", kUp * 2.0f, {130, 56});
    AddButton(sign, "OpenStock", Filling(), {.key = "workshop.stock", .fontSize = 22})
        .onClick.Subscribe(&window, [&window] { window.SetActive(true); });
}

}  // namespace tide
