/*
 * Draws a random stock for two kinds of shop. StoreManager generates items and resources once,
 * gives them to the shop grid, gives the player's goods to the other grid, and redraws both after
 * a trade on either side. ShopInventoryContainer instead lends its own stock to the inventory
 * window on the same object. Both pick from the item database through Candidates, with the
 * player's level as the measure.
 */
#include "game/economy/trade/store_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/economy/inventory/item_details_window.h"
#include "game/economy/trade/inventory_ui.h"
#include "game/player/progression/experience_controller.h"

namespace tide {
namespace {

constexpr int kShopDurability = 100;
constexpr int kMostResourceKinds = 5;
constexpr int kLargestPile = 100;
constexpr int kLeastUsedDurability = 50;

// The result points into the database's own list, so it must not outlast a change to that list.
template <class Test>
std::vector<ItemData_Scriptable*> Candidates(AllItemsData& database, Test test) {
    std::vector<ItemData_Scriptable*> matches;
    for (ItemData_Scriptable& definition : database.item) {
        if (test(definition)) matches.push_back(&definition);
    }
    return matches;
}

}  // namespace

void StoreManager::OnEnable() {
    // Until OnStart has set this pointer, the grids have not been initialized, so the first
    // enabling leaves the refresh to OnStart.
    if (!playerInventoryData) return;
    detailsWindow->Hide();
    RefreshStore();
}

void StoreManager::OnStart() {
    playerInventoryData = gamePlayController->inventoryData;
    const int playerLevel = gamePlayController->experienceController->experienceData.currentLevel;
    // The stock is generated before the grids are first refreshed, or the shop would open empty.
    GenerateShopItems(playerLevel);
    GenerateShopResources(playerLevel);
    playerInventoryUI->Init(*playerInventoryData, *playerResourcesData, *detailsWindow, false);
    shopInventoryUI->Init(shopInventoryData, shopResourcesData, *detailsWindow, true);
    // A trade on one side changes the coins, and with them the other grid's goods or price tints,
    // so either event redraws both.
    playerInventoryUI->OnTraded.Subscribe(this, &StoreManager::RefreshStore);
    shopInventoryUI->OnTraded.Subscribe(this, &StoreManager::RefreshStore);
    RefreshStore();
}

void StoreManager::RefreshStore() {
    playerCoinsText->text = std::to_string(gamePlayController->resourcesData->GetResourceAmount("money"));
    playerInventoryUI->RefreshUI();
    shopInventoryUI->RefreshUI();
}

void StoreManager::GenerateShopItems(int playerLevel) {
    shopInventoryData = {};
    const auto candidates = Candidates(*gamePlayController->allItemsData, [=](const ItemData_Scriptable& definition) {
        const CraftItemType kind = definition.craftItemType;
        return kind != CraftItemType::Resource && kind != CraftItemType::Money && definition.level <= playerLevel;
    });
    for (const ItemData_Scriptable* candidate : candidates) Log::Info("[ITEM NAME]: {}", candidate->itemName);
    // Candidates stay in the draw, so the same definition can turn up several times. Without a
    // candidate the shop has no items.
    for (int drawn = 0; drawn < shopItemCount && !candidates.empty(); ++drawn) {
        const auto item = std::make_shared<ItemInstance>(*Random().Pick(candidates));
        item->level = Random().Range(1, playerLevel);
        item->durability = kShopDurability;
        shopInventoryData.AddItem(item);
    }
}

void StoreManager::GenerateShopResources(int playerLevel) {
    auto candidates = Candidates(*allItemsData, [](const ItemData_Scriptable& definition) {
        return definition.craftItemType == CraftItemType::Resource;
    });
    shopResourcesData.allItemsData = allItemsData;
    // Zeroes the resources before the level filter, so those too high for the player have an
    // amount of 0 as well.
    for (const ItemData_Scriptable* resource : candidates) shopResourcesData.SetResourceAmount(resource->itemName, 0);

    std::erase_if(candidates, [=](const ItemData_Scriptable* resource) { return resource->level > playerLevel; });
    // With 8 suitable resources 5 are stocked, with 3 all 3.
    const int toTake = std::min(kMostResourceKinds, static_cast<int>(candidates.size()));
    Log::Info("[TOTAKE]: {}", toTake);
    for (int taken = 0; taken < toTake; ++taken) {
        ItemData_Scriptable* resource = Random().Pick(candidates);
        shopResourcesData.SetResourceAmount(resource->itemName, Random().Range(1, kLargestPile + 1));
        // A drawn resource leaves the list; drawn twice, it would have its amount overwritten, and
        // fewer kinds would be on sale than planned.
        std::erase(candidates, resource);
    }
}

void ShopInventoryContainer::OnCreate() {
    // The container gets the address here, before there is any stock. OnStart fills this same
    // object, so the pointer stays valid for as long as this component lives.
    object().Get<Inventory_Container>()->overrideData = &shopData_;
}

void ShopInventoryContainer::OnStart() {
    const int playerLevel = gamePlayController->experienceController->experienceData.currentLevel;
    const auto candidates = Candidates(*gamePlayController->allItemsData, [&](const ItemData_Scriptable& definition) {
        // With a range of 2, a player at level 10 is offered levels 8 to 12, and one at level 1 is
        // offered 1 to 3, as the lower bound stops at 1.
        return definition.craftItemType != CraftItemType::Resource &&
               definition.level >= std::max(1, playerLevel - levelRange) &&
               definition.level <= playerLevel + levelRange;
    });
    shopData_ = {};
    for (int drawn = 0; drawn < itemCount && !candidates.empty(); ++drawn) {
        const auto item = std::make_shared<ItemInstance>(*Random().Pick(candidates));
        item->level = playerLevel;
        item->damageBonus = Random().Range(0, 2 * playerLevel);
        item->armorBonus = Random().Range(0, playerLevel);
        item->durability = Random().Range(kLeastUsedDurability, kShopDurability);
        shopData_.AddItem(item);
    }
    // The container has held the pointer since OnCreate, so its slots have to be redrawn now that
    // the stock is there.
    object().Get<Inventory_Container>()->RefreshAllSlots();
}

}  // namespace tide
