#pragma once

#include <array>
#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/core/data/enums.h"
#include "game/core/data/item_instance.h"

namespace tide {

class Button;
class Image;
class Inventory_Container;
class Slider;
class Text;

/// Colours the image on its object by the rarity of what the tile shows.
class RarityTile : public Component {
public:
    std::array<Color, 5> rarityColors;
    Color emptyColor;

    /// Null for an empty tile.
    void Show(const ItemData_Scriptable* definition);
    /// Shows `definition` in `icon`, and colours the tile that the icon lies on.
    static void Fill(Image& icon, const ItemData_Scriptable* definition);
};

/// A widget that shows one owned item, or nothing.
class IInventorySlot {
public:
    virtual ~IInventorySlot() = default;
    virtual void ClearSlot() = 0;
    virtual void SetSlot(ItemPtr item) = 0;
};

/// One tile of the inventory: an owned item, an amount of a resource, or nothing. A tap opens its details.
class ItemSlot : public Component, public IInventorySlot {
public:
    Ref<Object> parentGameObject;
    Ref<Image> itemIconContainer;
    Ref<Text> itemCount, itemLevel;
    int itemCount_int = 0;
    std::string itemName;
    std::string itemType;  ///< The name of the item's `CraftItemType`.
    SlotType slotType = SlotType::Items;
    bool empty = true;
    Ref<Inventory_Container> inventory;
    Sprite selectedSprite, unselectedSprite;
    Ref<Image> slotFrame;
    Ref<Object> selectedMark;
    ItemPtr itemInstance;  ///< None for a resource.
    Ref<Button> slotButton;
    Ref<Object> newBadge;
    Ref<Object> resourceObjects, itemObjects;  ///< The parts that only one of the two kinds shows.
    Ref<Slider> itemDurabilitiy;
    ItemData_Scriptable* itemData = nullptr;  ///< Only for a resource.

    void ClearSlot() override;
    void SetSlot(ItemPtr item) override;
    /// Leaves the slot deaf to taps, as clearing it did.
    void SetResource(ItemData_Scriptable& definition, int amount);

    void Selected() { SetSelected(true); }
    void Unselected() { SetSelected(false); }
    void SetSelected(bool selected);
    void Show();
    void Hide();
    /// Equips the slot's item.
    void UseSlot();

private:
    void OnCreate() override;
    void OnClick();
    void ShowDefinition(const ItemData_Scriptable& definition, bool asResource);
};

/// A place on the paper doll.
class ArmorSlot : public Component {
public:
    enum class EquiepmentType { Armor, Melee, GunWeapon, Helmet, Axe, PickAxe };

    EquiepmentType equiepmentType = EquiepmentType::Armor;
    Ref<Image> equipmentIcon;
    Ref<Object> emptyHint;  ///< Tells what belongs here while nothing does.

    void Show(const ItemData_Scriptable* worn);
};

/// "Lvl 3", in the current language.
std::string LevelCaption(int level);

}  // namespace tide
