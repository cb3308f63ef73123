/*
 * Tests trade between the player and the shop, from the price of a single item to the tiles that
 * show it. StoreGame opens the trade screen, Pick presses a tile, which puts the item into the
 * details window, and Confirm presses that window's trade button. What can change between those
 * two presses matters most here, as the deal must follow what is owned and affordable at the time
 * of Confirm. The last tests cover how a price is written and a window with its own stock.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "content/windows/items/item_windows.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/data/all_items_data.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/economy/inventory/item_details_window.h"
#include "game/economy/inventory/item_slot.h"
#include "game/economy/trade/inventory_ui.h"
#include "game/economy/trade/store_manager.h"
#include "game/player/character/player.h"
#include "tests/support/hero_game.h"

namespace tide {
namespace {

// Returns null when the item is not on offer. The default search leaves hidden tiles out, so a
// leftover tile cannot be mistaken for an offer.
SlotButton* OfferOf(const InventoryUI& grid, std::string_view item) {
    for (SlotButton* slot : grid.contentGrid->GetAllInChildren<SlotButton>()) {
        if (slot->Item()->baseItemData->itemName == item) return slot;
    }
    return nullptr;
}

/// The game with the trade screen open.
struct StoreGame : HeroGame {
    explicit StoreGame(const PreparedSave& save) : HeroGame(save) {
        // The references below are already bound here, because member initializers run after the
        // base has started the game and before this body.
        store.object().SetActive(true);
        RunFrames();
    }

    // The tile is used unchecked, so the item must be on offer in that grid.
    void Pick(const InventoryUI& grid, std::string_view item) const { OfferOf(grid, item)->button->onClick.Raise(); }
    void Confirm() const { details.tradeButton->onClick.Raise(); }

    // This member must stay first, since the three after it are initialized from it in order of
    // declaration.
    StoreManager& store = *(*this)->weaponStore->Get<StoreManager>();
    InventoryUI& mine = *store.playerInventoryUI;
    InventoryUI& shop = *store.shopInventoryUI;
    ItemDetailsWindow& details = *store.detailsWindow;
};

TEST(Trade, GearIsPricedByWearAndLevel) {
    struct Case {
        int price, durability, level, expected;
    };
    // A price of 40 at half durability gives 20, and level 3 raises it to 26. Nothing costs less
    // than 1. Halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    for (const Case& c : {Case{40, 50, 3, 26}, {0, 0, 0, 1}, {5, 50, 0, 2}, {7, 50, 0, 4}}) {
        ItemData_Scriptable definition;
        definition.price = c.price;
        ItemInstance item(definition);
        item.durability = c.durability;
        item.level = c.level;
        EXPECT_EQ(TradePrice(item), c.expected) << c.price;
    }
}

TEST(Trade, TheStockSuitsThePlayersLevel) {
    StoreGame game({.level = 4});
    EXPECT_EQ(std::ssize(game.store.shopInventoryData.itemInstances), 20);
    for (const ItemPtr& item : game.store.shopInventoryData.itemInstances) {
        EXPECT_LE(item->baseItemData->level, 4);
        EXPECT_TRUE(item->level >= 1 && item->level <= 3 && item->durability == 100);
    }
    int kinds = 0;
    for (const auto& pile : game.store.shopResourcesData.resources) {
        // A resource can be listed with none in stock, and such an entry is not an offer.
        if (pile.amount == 0) continue;
        ++kinds;
        EXPECT_LE(pile.amount, 100);
        EXPECT_LE(game->allItemsData->GetItemByName(pile.resourceName)->level, 4);
    }
    EXPECT_EQ(kinds, 5);
    // Twenty items and five kinds of resources make 25 tiles.
    EXPECT_EQ(game.shop.contentGrid->GetAllInChildren<SlotButton>().size(), 25u);
}

TEST(Trade, SellingPaysOnceAndOnlyForWhatIsStillOwned) {
    StoreGame game({.resources = {{"Stone", 25}}, .worn = {"Bow"}, .carried = {"Pistol"}});
    // The default melee weapon must not appear among the things that can be sold.
    EXPECT_FALSE(OfferOf(game.mine, "Default_Melee"));
    game.Pick(game.mine, "Stone");
    EXPECT_EQ(game.details.priceText->text, "50");
    // The stock shrinks after the price was shown. The deal must use the ten that are left, so it
    // pays 20 at 2 each instead of the 50 on display.
    game->resourcesData->SetResourceAmount("Stone", 10);
    game.Confirm();
    EXPECT_EQ(game.Count("Stone"), 0);
    EXPECT_EQ(game.store.playerCoinsText->text, "20");

    game.Pick(game.mine, "Pistol");
    // The pistol is gone before the deal is confirmed, so it must bring nothing.
    game->RemoveOwnedItem(game.Owned("Pistol"));
    game.Confirm();
    game.Pick(game.mine, "Bow");
    game.Confirm();
    // The second press finds the bow already sold. Only 40 is added to the 20 for the stone, and
    // the hero no longer holds the bow he wore.
    game.Confirm();
    EXPECT_EQ(game.Count("Money"), 20 + 40);
    EXPECT_FALSE(game.Hero().HasEquippedGun());
}

TEST(Trade, BuyingNeedsTheCoinsAndGivesCopies) {
    StoreGame game({.resources = {{"Money", 41}}});
    // Each hammer costs 14, so 41 coins pay for two and leave 13, one short of a third. The shop's
    // tile stays on offer after a purchase, so it can be picked again.
    for (int i = 0; i < 3; ++i) {
        game.Pick(game.shop, "StoneHammer");
        game.Confirm();
    }
    const std::vector<ItemPtr>& items = game->inventoryData->itemInstances;
    // The player starts with two items, so the bought hammers are the third and fourth, and each
    // needs an ID of its own.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_NE(items[2]->uniqueID, items[3]->uniqueID);
    EXPECT_EQ(game.Count("Money"), 13);
    EXPECT_TRUE(OfferOf(game.mine, "StoneHammer"));
}

TEST(Trade, BoughtAmmunitionGoesToItsResource) {
    StoreGame game({.resources = {{"Money", 10}}});
    game.store.shopInventoryData.AddItem(ItemInstance::CreateFromCraft(*game->allItemsData->GetItemByName("Arrow")));
    // The arrow was put into the stock behind the screen's back, so the grid has to be filled
    // again before there is a tile to pick.
    game.store.RefreshStore();
    game.Pick(game.shop, "Arrow");
    game.Confirm();
    EXPECT_EQ(game.Count("Arrow"), 1);
    EXPECT_FALSE(game.Owned("Arrow"));
}

TEST(Trade, EachVisitShowsWhatThePlayerHasThen) {
    StoreGame game({});
    game.store.object().SetActive(false);
    game->resourcesData->SetResourceAmount("Wood", 3);
    // No frame runs before the check, so activating the store must itself bring the grid up to
    // date.
    game.store.object().SetActive(true);
    EXPECT_TRUE(OfferOf(game.mine, "Wood"));
}

// Making the tiles was most of the cost of opening the store, so those already made are filled anew.
TEST(Trade, TheGridFillsTheTilesThatItHasAndHidesThoseLeftOver) {
    StoreGame game({.resources = {{"Money", 500}}});
    const std::vector<SlotButton*> before = game.shop.contentGrid->GetAllInChildren<SlotButton>();
    const std::string firstItem = before[0]->Item()->baseItemData->itemName;
    // Removing the first item moves the others up by one, so the tiles that remain must each show
    // a different item from before.
    game.store.shopInventoryData.itemInstances.erase(game.store.shopInventoryData.itemInstances.begin());
    game.store.RefreshStore();
    const std::vector<SlotButton*> after = game.shop.contentGrid->GetAllInChildren<SlotButton>();
    ASSERT_EQ(after.size(), before.size() - 1);
    // These are pointers, so equality means that the very same tiles are used in the same order.
    EXPECT_TRUE(std::equal(after.begin(), after.end(), before.begin()));
    // The tile left over is hidden but still there, which is why the wider search finds the old
    // number.
    EXPECT_EQ(game.shop.contentGrid->GetAllInChildren<SlotButton>(Among::All).size(), before.size());
    for (std::size_t i = 0; i + 1 < game.store.shopInventoryData.itemInstances.size(); ++i) {
        EXPECT_EQ(after[i]->Item(), game.store.shopInventoryData.itemInstances[i].get());
    }

    // A tile filled anew offers its new item alone.
    const ItemPtr second = game.store.shopInventoryData.itemInstances[0];
    before[0]->button->onClick.Raise();
    game.Confirm();
    // If the tile still answered for its former item as well, the money would not fall by exactly
    // this one price.
    EXPECT_EQ(game.Count("Money"), 500 - TradePrice(*second));
    EXPECT_TRUE(std::ranges::any_of(game->inventoryData->itemInstances,
                                    [&](const ItemPtr& item) { return item->baseItemData == second->baseItemData; }));
}

TEST(Trade, AWholePriceIsWrittenWithSeparators) {
    StoreGame game({});
    const ItemPtr gold = ItemInstance::CreateFromCraft(*game->allItemsData->GetItemByName("Gold"));
    // The total is 12345 * 100 = 1,234,500.
    game.details.ShowForTrade(gold, false, 12345, 100, {});
    EXPECT_EQ(game.details.priceText->text, "1,234,500");
}

TEST(Trade, AnInventoryWindowCanShowAStockOfItsOwn) {
    HeroGame game({.level = 6});
    GamePlayController& controller = *GamePlayController::Find();
    Inventory_Container& window = AddInventoryWindow(controller, controller.object(), "Stock", "trade.title");
    // The window is set up before it is activated, so that it fills itself from its own stock and
    // not from the player's inventory.
    window.mainInventory = false;
    window.object().Add<ShopInventoryContainer>().gamePlayController = controller;
    window.object().SetActive(true);
    game.RunFrames();

    ASSERT_EQ(window.overrideData->itemInstances.size(), 20u);
    EXPECT_EQ(window.allSlots[19]->itemInstance, window.overrideData->itemInstances.back());
    for (const ItemPtr& item : window.overrideData->itemInstances) EXPECT_NEAR(item->baseItemData->level, 6, 2);
    // The player still has the two items he started with, so the stock was not mixed into his
    // inventory.
    EXPECT_EQ(game->inventoryData->itemInstances.size(), 2u);
}

}  // namespace
}  // namespace tide
