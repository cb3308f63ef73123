/*
 * Fills and empties the tiles that show owned items, resources and worn equipment. A slot is
 * cleared first and then filled by SetSlot or SetResource, which both lay down the common part
 * through ShowDefinition and add their own text or bars. The pointer that the fill leaves,
 * itemInstance or itemData, decides which details window a tap opens. Neither fill resets the
 * other's pointer, so a slot that changes from one kind to the other has to pass through
 * ClearSlot.
 */
#include "game/economy/inventory/item_slot.h"

#include "engine/scene/object.h"
#include "engine/storage/enum_names.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/data/item_data.h"
#include "game/core/localization/localization_manager.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/economy/inventory/item_details_window.h"
#include "game/economy/inventory/resource_details_window.h"

namespace tide {
namespace {

// Only equipment has a slot type of its own; resources and any other kind fall to Items.
SlotType SlotTypeOf(CraftItemType kind) {
    switch (kind) {
        case CraftItemType::GunWeapon: return SlotType::GunWeapon;
        case CraftItemType::MeleeWeapon: return SlotType::Melee;
        case CraftItemType::BodyArmor: return SlotType::Armor;
        case CraftItemType::Axe: return SlotType::Axe;
        case CraftItemType::PickAxe: return SlotType::PickAxe;
        default: return SlotType::Items;
    }
}

}  // namespace

std::string LevelCaption(int level) {
    return LocalizedFormat("Lvl {0}", level);
}

void RarityTile::Show(const ItemData_Scriptable* definition) {
    // The rarity's number is the index, so it must stay from 0 to 4; a sixth rarity needs a larger
    // array.
    object().Get<Image>()->color = definition ? rarityColors[static_cast<int>(definition->rarity)] : emptyColor;
}

void RarityTile::Fill(Image& icon, const ItemData_Scriptable* definition) {
    icon.sprite = definition ? definition->itemSprite : Sprite();
    // An icon with no tile above it just changes its sprite.
    if (auto* tile = icon.object().GetInParent<RarityTile>()) tile->Show(definition);
}

// References that are already set win; the searches fill only the gaps.
void ItemSlot::OnCreate() {
    if (!slotButton) slotButton = object().Get<Button>();
    if (!itemIconContainer) itemIconContainer = object().GetInChildren<Image>(Among::All);
    if (!itemCount) itemCount = object().GetInChildren<Text>(Among::All);
    if (!inventory) inventory = object().GetInParent<Inventory_Container>();
    slotButton->onClick.Subscribe(this, &ItemSlot::OnClick);
}

void ItemSlot::OnClick() {
    // The item is asked first, so a stale one would hide a resource. An empty slot has neither and
    // opens nothing.
    if (itemInstance) {
        inventory->itemDetailsWindow->Show(this);
    } else if (itemData) {
        inventory->resourceDetailsWindow->Show(itemName, *itemData);
    }
}

void ItemSlot::ClearSlot() {
    empty = true;
    itemName.clear();
    itemType.clear();
    itemInstance = nullptr;
    itemData = nullptr;
    itemCount_int = 0;
    RarityTile::Fill(*itemIconContainer, nullptr);
    itemCount->SetEnabled(false);
    slotButton->interactable = false;
    // These parts may be missing here, but the first two must exist by the time ShowDefinition
    // runs.
    for (Object* part : {resourceObjects.Get(), itemObjects.Get(), newBadge.Get()}) {
        if (part) part->SetActive(false);
    }
    Unselected();
}

void ItemSlot::ShowDefinition(const ItemData_Scriptable& definition, bool asResource) {
    empty = false;
    itemName = definition.itemName;
    RarityTile::Fill(*itemIconContainer, &definition);
    itemCount->SetEnabled(true);
    resourceObjects->SetActive(asResource);
    itemObjects->SetActive(!asResource);
}

void ItemSlot::SetSlot(ItemPtr item) {
    const ItemData_Scriptable& definition = *item->baseItemData;
    const bool isResource = definition.craftItemType == CraftItemType::Resource;
    ShowDefinition(definition, isResource);
    slotType = SlotTypeOf(definition.craftItemType);
    itemType = EnumName(definition.craftItemType);
    if (isResource) {
        itemCount->text = std::to_string(item->durability);
    } else {
        itemLevel->text = LevelCaption(item->level);
        // Both sides are cast because whole division would drop the share: 40 of 250 gives 0.16,
        // not 0.
        itemDurabilitiy->SetValue(static_cast<float>(item->durability) / static_cast<float>(definition.maxDurability));
        if (auto* gloss = itemObjects->GetInChildren<Image>(Among::All)) {
            // Unlike the slider, this measures durability against a fixed 100: 40 fills 0.4, and
            // 250 is cut to 1.
            gloss->fillAmount = Clamp01(static_cast<float>(item->durability) / 100);
        }
        // Only equipment turns the button on; a resource leaves it as ClearSlot did.
        slotButton->interactable = true;
    }
    SetSelected(item->isEquipped);
    // Moved last, since the lines above still read `item`.
    itemInstance = std::move(item);
}

void ItemSlot::SetResource(ItemData_Scriptable& definition, int amount) {
    ShowDefinition(definition, true);
    itemData = &definition;
    itemCount_int = amount;
    itemCount->text = std::to_string(amount);
}

void ItemSlot::SetSelected(bool selected) {
    slotFrame->sprite = selected ? selectedSprite : unselectedSprite;
    if (selectedMark) selectedMark->SetActive(selected);
}

void ItemSlot::Show() {
    object().SetActive(true);
}

void ItemSlot::Hide() {
    object().SetActive(false);
}

void ItemSlot::UseSlot() {
    inventory->UseSlot(slotType, itemInstance, *this);
}

void ArmorSlot::Show(const ItemData_Scriptable* worn) {
    RarityTile::Fill(*equipmentIcon, worn);
    if (emptyHint) emptyHint->SetActive(!worn);
}

}  // namespace tide
