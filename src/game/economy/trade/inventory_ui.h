#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/scene/prefab.h"
#include "game/core/data/item_instance.h"

namespace tide {

class Button;
class Image;
class ItemDetailsWindow;
class ResourcesData_Scriptable;
class Slider;
class Text;
struct AllItemsData;
struct InventoryData;

/// What a shop asks or pays for an item, by its wear and its level; 1 at least.
int TradePrice(const ItemInstance& item);

/// One tile of a trade grid.
class SlotButton : public Component {
public:
    Ref<Image> icon;
    Ref<Button> button;
    Ref<Object> resourceStats;
    Ref<Text> resourceCountText;
    Ref<Object> itemStats;
    Ref<Text> itemLevelText;
    Ref<Slider> itemDurabilitySlider;
    Ref<Text> priceText;
    Ref<Object> wornMark;

    /// A resource comes as an item whose durability holds the amount.
    void Init(ItemPtr item, bool isResource, std::function<void()> onClick);
    /// Null before `Init`.
    const ItemInstance* Item() const { return item_.get(); }

private:
    ItemPtr item_;
};

/// One side of the trade screen: the goods that the player can sell, or those that he can buy.
class InventoryUI : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    InventoryData* inventoryData = nullptr;
    ResourcesData_Scriptable* resourcesData = nullptr;
    AllItemsData* allItemsData = nullptr;
    Prefab slotPrefab;
    Ref<Object> contentGrid;
    Ref<Object> emptyHint;
    Ref<ItemDetailsWindow> detailsWindow;
    bool isShop = false;
    /// After goods and coins have changed hands.
    Event<> OnTraded;

    void Init(InventoryData& inventory, ResourcesData_Scriptable& resources, ItemDetailsWindow& details, bool shopMode);
    void RefreshUI();

private:
    void Fill(SlotButton& slot, ItemPtr item, bool isResource, int unitPrice);
    void Confirm(const ItemPtr& item, int quantity, int unitPrice);
    // Both answer whether anything was traded.
    bool Sell(const ItemPtr& item, int quantity, int unitPrice);
    bool Buy(const ItemInstance& item, int quantity, int unitPrice);
};

}  // namespace tide
