/*
 * Fills one side of the trade screen with tiles and carries out the trade that the player
 * confirms. RefreshUI lists items and resource piles, Fill gives each tile a click handler that
 * opens the details window, and that window calls back into Confirm, which buys or sells depending
 * on isShop. After a trade the grid is refreshed, the results are saved and OnTraded is raised.
 * Coins are read from and written to the game controller's resources on both sides, while the
 * goods on display come from the data given to Init.
 */
#include "game/economy/trade/inventory_ui.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/common/affordable.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/inventory/item_details_window.h"
#include "game/economy/inventory/item_slot.h"

namespace tide {
namespace {

constexpr int kPricePerLevel = 2;

// Multiplies in 64 bits and caps the result: 50,000 units at 50,000 would be 2,500,000,000, too
// much for a 32-bit int, and become 2,147,483,647.
int Total(int quantity, int unitPrice) {
    return static_cast<int>(
        std::min<std::int64_t>(std::int64_t{quantity} * unitPrice, std::numeric_limits<int>::max()));
}

}  // namespace

int TradePrice(const ItemInstance& item) {
    // Durability counts as a percentage of the base price: at 50 durability, a price of 30 and
    // level 3, the item is worth 15 + 6 = 21. A worthless item still costs 1.
    const float worth = static_cast<float>(item.durability) / 100 * static_cast<float>(item.baseItemData->price);
    return std::max(1, RoundToInt(worth + static_cast<float>(item.level * kPricePerLevel)));
}

void SlotButton::Init(ItemPtr item, bool isResource, std::function<void()> onClick) {
    RarityTile::Fill(*icon, item->baseItemData);
    resourceStats->SetActive(isResource);
    itemStats->SetActive(!isResource);
    wornMark->SetActive(item->isEquipped);
    if (isResource) {
        resourceCountText->text = std::to_string(item->durability);
    } else {
        itemLevelText->text = LocalizedFormat("LVL {0}", item->level);
        itemDurabilitySlider->SetValue(static_cast<float>(item->durability) / 100);
    }
    // Tiles are reused, so the previous handler has to go first; otherwise one click would act for
    // the old item as well as the new one.
    button->onClick.Unsubscribe(this);
    button->onClick.Subscribe(this, std::move(onClick));
    item_ = std::move(item);
}

void InventoryUI::Init(InventoryData& inventory, ResourcesData_Scriptable& resources, ItemDetailsWindow& details,
                       bool shopMode) {
    inventoryData = &inventory;
    resourcesData = &resources;
    detailsWindow = details;
    isShop = shopMode;
}

// Making the tiles would be most of the cost of opening the store, so those that the grid has are filled anew, and
// those left over are only hidden.
void InventoryUI::RefreshUI() {
    if (!slotPrefab || !contentGrid) return Log::Error("InventoryUI: slotPrefab или contentGrid не назначены!");
    std::vector<SlotButton*> tiles;
    for (const Object* child : contentGrid->Children()) {
        if (SlotButton* tile = child->IsDoomed() ? nullptr : child->Get<SlotButton>()) tiles.push_back(tile);
    }
    std::size_t filled = 0;
    const auto nextTile = [&]() -> SlotButton& {
        // The counter rises for each tile handed out. With 3 tiles and 5 goods, the last two are
        // instantiated; with 2 goods, the third tile is left for the loop at the end to hide.
        if (filled++ >= tiles.size()) return *Instantiate(slotPrefab, *contentGrid).Get<SlotButton>();
        SlotButton& tile = *tiles[filled - 1];
        tile.object().SetActive(true);
        return tile;
    };
    for (const ItemPtr& item : inventoryData->itemInstances) {
        const ItemData_Scriptable* definition = item->baseItemData;
        if (!definition || definition->craftItemType == CraftItemType::Resource) continue;
        // The player's side leaves out items that cannot be deleted, while the shop lists them
        // too.
        if (isShop || definition->canBeDeleted) Fill(nextTile(), item, false, TradePrice(*item));
    }
    for (ItemData_Scriptable& definition : allItemsData->item) {
        if (definition.craftItemType != CraftItemType::Resource) continue;
        const int amount = resourcesData->GetResourceAmount(definition.itemName);
        if (amount <= 0) continue;
        // Resources exist as amounts by name, not as item instances, so a temporary instance
        // stands for the pile. The tile and its click handler share ownership of it.
        const auto pile = std::make_shared<ItemInstance>(definition);
        pile->durability = amount;
        Fill(nextTile(), pile, true, definition.price);
    }
    for (std::size_t spare = filled; spare < tiles.size(); ++spare) tiles[spare]->object().SetActive(false);
    if (emptyHint) emptyHint->SetActive(filled == 0);
}

void InventoryUI::Fill(SlotButton& slot, ItemPtr item, bool isResource, int unitPrice) {
    slot.priceText->text = std::to_string(unitPrice);
    // The tint compares the price of a single unit with the player's coins; the full cost is
    // checked in Buy.
    TintAmount(*slot.priceText, !isShop || unitPrice <= gamePlayController->resourcesData->GetResourceAmount("money"));
    // The captures are copies, so the item and its price outlive this call and stay as they were
    // when the tile was filled. Sell and Buy therefore check the current stock and coins again.
    slot.Init(item, isResource, [=, this] {
        detailsWindow->ShowForTrade(item, isShop, static_cast<float>(unitPrice), isResource ? item->durability : 1,
                                    [=, this](int quantity, ItemPtr traded) { Confirm(traded, quantity, unitPrice); });
    });
}

void InventoryUI::Confirm(const ItemPtr& item, int quantity, int unitPrice) {
    const bool traded = isShop ? Buy(*item, quantity, unitPrice) : Sell(item, quantity, unitPrice);
    // Refreshed even after a refusal, since a refused sale can mean that the tile showed goods
    // which are gone.
    RefreshUI();
    if (!traded) return;
    gamePlayController->soundManager->MoneyBill();
    // The side that gains is written first, so that a kill in between cannot take the goods and the price both.
    SaveController& saves = *gamePlayController->saveController;
    if (isShop) saves.SaveInventoryData();
    saves.SaveResources();
    if (!isShop) saves.SaveInventoryData();
    OnTraded.Raise();
}

bool InventoryUI::Sell(const ItemPtr& item, int quantity, int unitPrice) {
    ResourcesData_Scriptable& store = *gamePlayController->resourcesData;
    const ItemData_Scriptable& definition = *item->baseItemData;
    // The offer may be older than the player's goods.
    if (definition.craftItemType == CraftItemType::Resource) {
        // An offer of 10 with 6 left sells 6, and with none left nothing is traded.
        quantity = std::min(quantity, store.GetResourceAmount(definition.itemName));
        if (quantity <= 0) return false;
        store.AddResourceAmount(definition.itemName, -quantity);
        store.AddResourceAmount("money", Total(quantity, unitPrice));
        return true;
    }
    // The search is for this very instance, so an item that was already given up brings no coins,
    // even if a similar one is in the bag.
    if (std::ranges::count(gamePlayController->inventoryData->itemInstances, item) == 0) return false;
    // Giving the item up writes the bag at once, so the price is written before.
    store.AddResourceAmount("money", Total(quantity, unitPrice));
    gamePlayController->saveController->SaveResources();
    return gamePlayController->RemoveOwnedItem(item);
}

bool InventoryUI::Buy(const ItemInstance& item, int quantity, int unitPrice) {
    ResourcesData_Scriptable& store = *gamePlayController->resourcesData;
    const int cost = Total(quantity, unitPrice);
    // All or nothing: if the coins do not cover the whole quantity, no smaller amount is bought.
    if (store.GetResourceAmount("money") < cost) return false;
    store.AddResourceAmount("money", -cost);
    if (item.baseItemData->IsUnique()) {
        // Each copy is a separate instance, because Sell tells items apart by identity. The shop's
        // own entry is left in place.
        for (int copy = 0; copy < quantity; ++copy) gamePlayController->inventoryData->AddItem(item.Clone());
    } else {
        store.AddResourceAmount(item.baseItemData->itemName, quantity);
    }
    return true;
}

}  // namespace tide
