#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "game/core/data/item_instance.h"

namespace tide {

class Button;
class Image;
class Inventory_Container;
class ItemSlot;
class Slider;
class Text;

/// The popup that describes one item: over the inventory to equip or delete it, over the trade screen to buy or sell.
class ItemDetailsWindow : public Component {
public:
    using TradeCallback = std::function<void(int quantity, ItemPtr item)>;

    bool tradeWindow = false;
    Ref<Object> root;
    Ref<Image> icon;
    Ref<Text> itemNameText, currentlevelText, nextlevelText, rarityText;
    Ref<Object> levelLine;  ///< Hidden for a resource.
    Ref<Slider> itemExperienceSlider;
    Ref<Object> meleePanel, gunPanel, armorPanel, resourcePanel, toolsPanel;

    // Each durability is a text, such as "40/250".
    Ref<Text> toolsEfficiencyText, toolsDurabilitySlider;
    Ref<Text> meleeDamageText, meleeDurabilitySlider;
    Ref<Slider> meleeRateSlider, meleeRangeSlider;
    Ref<Text> gunDamageText, gunDurabilitySlider;
    Ref<Slider> gunAccuracySlider, gunRateSlider;
    Ref<Text> armorDefenceText, armorDurabilitySlider;
    Ref<Slider> armorWeightSlider, armorHealthBonusSlider;

    Ref<Button> equipButton, deleteButton;
    Ref<Button> tradeButton;
    Ref<Text> tradeButtonText;
    Ref<Slider> quantitySlider;
    Ref<Text> quantityText, priceText;
    Ref<Inventory_Container> inventory;

    void Init(Inventory_Container& served);
    void Show(ItemSlot* slot);
    /// A resource comes as an item of its definition, and is traded by the slider; any other item one at a time.
    void ShowForTrade(ItemPtr item, bool isShop, float unitPrice, int maxQuantity, TradeCallback onConfirm);
    /// The same with a whole price, written with thousands separators, and with the slider rounded, not cut.
    void ShowForTrade(ItemPtr item, bool buyMode, int pricePerUnit, int maxQuantity, TradeCallback onConfirm);
    void Hide();

private:
    struct Offer {
        bool buying = false;
        float unitPrice = 0;
        bool wholePrice = false;
        TradeCallback onConfirm;
    };

    void OnStart() override;

    void Describe(ItemPtr item);
    void ShowStatistics(const ItemInstance& item);
    void OnEquip();
    void OnDelete();
    /// Hides the window, and answers its slot unless that has come to show something else.
    ItemSlot* TakeSlot();

    void ShowOffer(ItemPtr item, int maxQuantity, Offer offer);
    int Quantity() const;
    void OnQuantityChanged();
    void OnTradeButtonClicked();

    Ref<ItemSlot> currentSlot_;
    ItemPtr currentItem_;
    Offer offer_;
};

}  // namespace tide
