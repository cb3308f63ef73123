/*
 * Builds the trade window once and hands its parts to a StoreManager on the window's root. Shop
 * goods and player goods are two scroll areas made by the same helper, each with its own
 * InventoryUI, and both use BuildSlot as their slot prefab. Data and controller references come
 * from the GamePlayController.
 */
#include "content/windows/items/details_windows.h"
#include "content/windows/items/item_widgets.h"
#include "content/windows/items/item_windows.h"
#include "content/windows/kit/kit.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/interface/widgets.h"
#include "game/economy/inventory/item_details_window.h"
#include "game/economy/trade/inventory_ui.h"
#include "game/economy/trade/store_manager.h"

namespace tide {
namespace {

// Five tiles, four gaps of 8 and the scroll padding need 5 * 82 + 4 * 8 + 2 * 10 = 462 units,
// which has to fit inside the 516 wide window.
constexpr int kColumns = 5;
constexpr float kTileSide = 82;
// The height is the 82 high tile plus the 28 high price strip below it.
constexpr Vec2 kCellSize{kTileSide, 110};
constexpr float kShopHeight = 366;

void BuildSlot(Object& root) {
    Element::Of(root).SetPlacement(Sized(kCellSize.x, kCellSize.y));
    SlotButton& slot = root.Add<SlotButton>();
    slot.button = MakeTileButton(root);
    slot.priceText = AddChip(root, "Price", BottomStrip(28, {2, 0}), "Money", Surface::Shade).amountText;
    slot.priceText->fontSize = 18;

    const SlotParts tile = AddItemTile(root, "Tile", TopStrip(kTileSide));
    slot.icon = tile.icon;
    // The stats object is the one that holds the count text itself, so hiding it hides the count.
    slot.resourceStats = tile.amount.object();
    slot.resourceCountText = tile.amount;
    const GearMarks gear = AddGearMarks(tile.frame.object());
    slot.wornMark = AddWornMark(tile.frame.object());
    slot.itemStats = gear.root;
    slot.itemLevelText = gear.level;
    slot.itemDurabilitySlider = gear.durability;
}

// The label's width of 0 takes the room that is left, so whatever is added to the returned row
// afterwards, such as the coin chip, ends up at its right end.
Object& AddHeading(Object& column, std::string icon, const std::string& key) {
    Object& row = AddRow(column, "Heading", Sized(0, 42), 8, Pin::kLeft);
    AddIcon(row, std::move(icon), Sized(42, 42));
    AddLabel(row, key, Sized(0, 0), kHeadingText.Left().OneLine());
    return row;
}

// A height of 0 takes what the column has left, as the player's goods do below the shop's fixed
// 366.
InventoryUI& AddGoods(GamePlayController& game, Object& column, std::string name, float height) {
    ScrollView& view = AddScrollView(column, std::move(name), Sized(0, height));
    InventoryUI& goods = view.object().Add<InventoryUI>();
    goods.gamePlayController = game;
    goods.allItemsData = game.allItemsData;
    goods.slotPrefab = {"Offer", BuildSlot};
    goods.contentGrid = AddScrollGrid(view, "Offers", kColumns, kCellSize);
    return goods;
}

}  // namespace

void AddTradeWindow(GamePlayController& game) {
    const Window window = AddWindow(game.object(), "TradeScreen", {.titleKey = "trade.title", .size = {516, 860}});
    game.weaponStore = window.root;
    StoreManager& store = window.root.Add<StoreManager>();
    store.gamePlayController = game;
    store.playerResourcesData = game.resourcesData;
    store.allItemsData = game.allItemsData;

    Object& column = AddColumn(window.body, "Column", Filling(), 6);
    Object& heading = AddHeading(column, "store", "trade.buy");
    store.playerCoinsText = AddChip(heading, "Coins", Sized(150, 42), "Money").amountText;
    store.shopInventoryUI = AddGoods(game, column, "ShopGoods", kShopHeight);
    AddHeading(column, "backpack", "trade.sell");
    store.playerInventoryUI = AddGoods(game, column, "PlayerGoods", 0);
    store.playerInventoryUI->emptyHint = AddEmptyHint(store.playerInventoryUI->object(), "chest", "trade.nothing");
    // Hangs on the root and not in the column, so the column's layout does not give it a share of
    // the height.
    store.detailsWindow = AddTradeDetails(window.root);
}

}  // namespace tide
