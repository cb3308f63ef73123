/*
 * Fills one window that serves two uses: details of an inventory slot, with equip and delete, and
 * a trade offer with a quantity and a price. `Show` and `ShowOffer` both go through `Describe`,
 * which sets the shared texts, picks the statistics panel and records the current item. The
 * buttons act on that recorded state, and `Hide` clears it. So the handlers first take what they
 * need, then hide the window, and only then call the inventory or the trade callback.
 */
#include "game/economy/inventory/item_details_window.h"

#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/common/affordable.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/item_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/economy/inventory/item_slot.h"

namespace tide {
namespace {

/// By `ItemRarity`.
constexpr std::array kRarityKeys{"0145", "0146", "0147", "0148", "0149"};

constexpr Color kCanDelete{0.8962f, 0.1986917f, 0.1986917f, 1};
constexpr Color kCannotDelete{0.5f, 0.5f, 0.5f, 1};

// Converts before dividing, so 45 gives 0.45 where an integer division would give 0.
float OutOfHundred(int value) {
    return static_cast<float>(value) / 100;
}

std::string WithThousandsSeparators(std::string digits) {
    // Works from the right, so an inserted comma does not shift the places still to come:
    // "1234567" becomes "1234,567", then "1,234,567". Three digits or fewer stay as they are.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

}  // namespace

void ItemDetailsWindow::OnStart() {
    Log::Info("TradeWindow is: {}", tradeWindow ? "True" : "False");
    // A trade window has no use for equip and delete, so their buttons are not touched.
    if (tradeWindow) return;
    equipButton->onClick.Subscribe(this, &ItemDetailsWindow::OnEquip);
    deleteButton->onClick.Subscribe(this, &ItemDetailsWindow::OnDelete);
}

void ItemDetailsWindow::Init(Inventory_Container& served) {
    inventory = served;
    root->SetActive(false);
}

void ItemDetailsWindow::Hide() {
    root->SetActive(false);
    currentSlot_ = nullptr;
    currentItem_ = nullptr;
    offer_ = {};
}

void ItemDetailsWindow::Show(ItemSlot* slot) {
    if (!slot || !slot->itemInstance) return;
    ItemInstance& item = *slot->itemInstance;
    // Kept together with the item that `Describe` records, so that `TakeSlot` can tell later
    // whether the slot still holds it.
    currentSlot_ = slot;
    inventory->gamePlayController->soundManager->ButtonClick();
    Describe(slot->itemInstance);

    nextlevelText->text = std::to_string(item.level + 1);
    itemExperienceSlider->SetRange(0, static_cast<float>(item.experienceToLevel));
    itemExperienceSlider->SetValue(static_cast<float>(item.experience));
    deleteButton->interactable = item.baseItemData->canBeDeleted;
    deleteButton->object().Get<Image>()->color = deleteButton->interactable ? kCanDelete : kCannotDelete;

    // Clears the mark and tests its old value in one step, so the badges are updated only the
    // first time an item is viewed.
    if (!std::exchange(item.isNew, false)) return;
    slot->newBadge->SetActive(false);
    inventory->UpdateInventoryBadge();
}

// The item must have a definition. It is moved into `currentItem_` last, because the lines before
// still read it.
void ItemDetailsWindow::Describe(ItemPtr item) {
    const ItemData_Scriptable& definition = *item->baseItemData;
    root->SetActive(true);
    RarityTile::Fill(*icon, &definition);
    itemNameText->text = Localized(definition.localizationKey);
    rarityText->text = Localized(kRarityKeys[static_cast<int>(definition.rarity)]);
    currentlevelText->text = std::to_string(item->level);
    ShowStatistics(*item);
    currentItem_ = std::move(item);
}

void ItemDetailsWindow::ShowStatistics(const ItemInstance& item) {
    const ItemData_Scriptable& definition = *item.baseItemData;
    const std::string damage = std::to_string(definition.baseDamage + item.damageBonus);
    const std::string durability = fmt::format("{}/{}", item.durability, definition.maxDurability);
    // Hides all panels first, so at most the one for this kind is left showing. A window may lack
    // some panels, but not the one for a kind it is asked to show.
    for (Object* panel : {meleePanel, gunPanel, armorPanel, resourcePanel, toolsPanel}) {
        if (panel) panel->SetActive(false);
    }
    switch (definition.craftItemType) {
        case CraftItemType::MeleeWeapon:
            meleeDamageText->text = damage;
            meleeRateSlider->SetValue(definition.attackRate);
            meleeRangeSlider->SetValue(definition.range);
            meleeDurabilitySlider->text = durability;
            return meleePanel->SetActive(true);
        case CraftItemType::GunWeapon:
            gunDamageText->text = damage;
            // The item's own accuracy wins when it is set: 80 shows as 0.8. At zero, the
            // definition's value is used on the same scale.
            gunAccuracySlider->SetValue(item.accuracy > 0 ? OutOfHundred(item.accuracy) : definition.accuracy / 100);
            gunRateSlider->SetValue(definition.attackRate);
            gunDurabilitySlider->text = durability;
            return gunPanel->SetActive(true);
        case CraftItemType::Helmet:
        case CraftItemType::BodyArmor:
            armorDefenceText->text = std::to_string(definition.baseArmor + item.armorBonus);
            armorWeightSlider->SetValue(OutOfHundred(definition.weight));
            armorHealthBonusSlider->SetValue(OutOfHundred(item.healthBonus));
            armorDurabilitySlider->text = durability;
            return armorPanel->SetActive(true);
        case CraftItemType::Axe:
        case CraftItemType::PickAxe:
            toolsEfficiencyText->text = std::to_string(definition.gatherAmount);
            toolsDurabilitySlider->text = durability;
            return toolsPanel->SetActive(true);
        // Other kinds show no statistics; for a resource, `ShowOffer` turns on its panel itself.
        default: return;
    }
}

// Slots are pooled and may have been refilled while the window was open. If the slot no longer
// holds the item shown, the result is null and the button only closes the window. The slot is read
// before `Hide`, which forgets it.
ItemSlot* ItemDetailsWindow::TakeSlot() {
    ItemSlot* slot = currentSlot_ && currentSlot_->itemInstance == currentItem_ ? currentSlot_.Get() : nullptr;
    Hide();
    return slot;
}

void ItemDetailsWindow::OnEquip() {
    if (ItemSlot* slot = TakeSlot()) inventory->UseSlot(slot->slotType, slot->itemInstance, *slot);
}

void ItemDetailsWindow::OnDelete() {
    if (const ItemSlot* slot = TakeSlot()) inventory->RemoveItemFromInventory(slot->itemInstance);
}

void ItemDetailsWindow::ShowForTrade(ItemPtr item, bool isShop, float unitPrice, int maxQuantity,
                                     TradeCallback onConfirm) {
    ShowOffer(std::move(item), maxQuantity, {isShop, unitPrice, false, std::move(onConfirm)});
}

// The type of the price picks the overload: an integer price gets thousands separators and a
// rounded quantity, a float price gets neither.
void ItemDetailsWindow::ShowForTrade(ItemPtr item, bool buyMode, int pricePerUnit, int maxQuantity,
                                     TradeCallback onConfirm) {
    ShowOffer(std::move(item), maxQuantity, {buyMode, static_cast<float>(pricePerUnit), true, std::move(onConfirm)});
}

void ItemDetailsWindow::ShowOffer(ItemPtr item, int maxQuantity, Offer offer) {
    if (!root) return Log::Error("Root is not connected");
    // Stored before `OnQuantityChanged` runs, which works out the price from it.
    offer_ = std::move(offer);
    Describe(std::move(item));
    const bool isResource = currentItem_->baseItemData->craftItemType == CraftItemType::Resource;
    if (levelLine) levelLine->SetActive(!isResource);
    if (isResource) {
        resourcePanel->SetActive(true);
        // Unsubscribed while the range and value are set, so the handler does not run on a
        // half-prepared slider, and repeated offers do not add up handlers.
        quantitySlider->onValueChanged.Unsubscribe(this);
        quantitySlider->SetRange(1, static_cast<float>(maxQuantity));
        quantitySlider->SetValue(static_cast<float>(maxQuantity));
        quantitySlider->onValueChanged.Subscribe(this, [this](float) { OnQuantityChanged(); });
    }
    // Called directly because the slider's handler was off during the setup, and because goods
    // without a slider need a price too.
    OnQuantityChanged();
    tradeButtonText->text = Localized(offer_.buying ? "BUY" : "SELL");
    // Replaces the subscription of an earlier offer, so one click confirms once.
    tradeButton->onClick.Unsubscribe(this);
    tradeButton->onClick.Subscribe(this, &ItemDetailsWindow::OnTradeButtonClicked);
}

int ItemDetailsWindow::Quantity() const {
    // `ShowStatistics` hides this panel and only a resource shows it again, so everything else
    // trades one at a time.
    if (!resourcePanel->IsActiveSelf()) return 1;
    // A slider at 2.6 counts as 3 in a whole-price offer and as 2 otherwise.
    return offer_.wholePrice ? RoundToInt(quantitySlider->Value()) : static_cast<int>(quantitySlider->Value());
}

void ItemDetailsWindow::OnQuantityChanged() {
    const double price = double{offer_.unitPrice} * Quantity();
    // Only the text is rounded. At 2.5 each, 3 units show as "8", while the test below compares
    // 7.5 with the coins.
    const std::string digits = fmt::format("{:.0f}", price);
    quantityText->text = std::to_string(Quantity());
    priceText->text = offer_.wholePrice ? WithThousandsSeparators(digits) : digits;

    const int coins = GamePlayController::Find()->resourcesData->GetResourceAmount("money");
    // Coins limit buying only; a sale is always affordable.
    const bool affordable = !offer_.buying || price <= coins;
    TintAmount(*priceText, affordable);
    SetUsable(*tradeButton, affordable);
}

void ItemDetailsWindow::OnTradeButtonClicked() {
    // Quantity, item and callback are copied first because `Hide` resets them. Hiding before the
    // callback also means that an offer opened from within it is not wiped afterwards.
    const int quantity = Quantity();
    const ItemPtr item = currentItem_;
    const TradeCallback confirm = offer_.onConfirm;
    Hide();
    if (confirm) confirm(quantity, item);
}

}  // namespace tide
