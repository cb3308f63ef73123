#pragma once

#include "engine/scene/component.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/resources_data.h"

namespace tide {

class InventoryUI;
class ItemDetailsWindow;
class Text;

/// The trade screen. Its stock is drawn when it is first opened, suits the player's level then, and never runs out.
class StoreManager : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    InventoryData* playerInventoryData = nullptr;
    ResourcesData_Scriptable* playerResourcesData = nullptr;
    InventoryData shopInventoryData;
    ResourcesData_Scriptable shopResourcesData;
    AllItemsData* allItemsData = nullptr;
    Ref<InventoryUI> playerInventoryUI, shopInventoryUI;
    Ref<ItemDetailsWindow> detailsWindow;
    Ref<Text> playerCoinsText;
    int shopItemCount = 20;

    /// Writes the coins and rebuilds both grids.
    void RefreshStore();

private:
    void OnEnable() override;
    void OnStart() override;

    void GenerateShopItems(int playerLevel);
    void GenerateShopResources(int playerLevel);
};

/// Fills the inventory window on its object with a stock of items near the player's level, in place of his own.
class ShopInventoryContainer : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    int itemCount = 20;
    int levelRange = 2;  ///< Levels below and above the player's.

private:
    void OnCreate() override;
    void OnStart() override;

    InventoryData shopData_;
};

}  // namespace tide
