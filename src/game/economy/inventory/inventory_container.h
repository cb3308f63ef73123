#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/prefab.h"
#include "game/core/data/enums.h"
#include "game/core/data/item_instance.h"

namespace tide {

class AllItemsContainer;
class ArmorSlot;
class Element;
class ItemDetailsWindow;
class ItemSlot;
class ResourceDetailsWindow;
class ScrollView;
class Text;
struct InventoryData;

/// The inventory window, and the way in which other features give the player an item. It works while closed, too.
class Inventory_Container : public Component {
public:
    using Slots = std::vector<Ref<ItemSlot>>;
    static constexpr int RESOURCES_PANEL = 0, ITEMS_PANEL = 1, ARMOR_PANEL = 2, AMMO_PANEL = 3;

    bool mainInventory = true;  ///< Otherwise it shows `overrideData` in place of the player's items.
    InventoryData* overrideData = nullptr;
    Prefab slotPrefab;
    Ref<Element> resourcesContent, equipmentContent, ammoContent;  ///< Each has a grid of a fixed number of columns.
    Ref<ScrollView> scrollRect;
    Slots allSlots;  ///< The resource slots, then the equipment slots; empty until the window has been opened.
    Slots itemSlots, equiepmentSlots, ammoSlots;
    Ref<ArmorSlot> armorSlot, meleeSlot, weaponSlot, axeSlot, pickAxeSlot;
    Ref<GamePlayController> gamePlayController;
    Ref<AllItemsContainer> itemsInfo;
    std::vector<Ref<Object>> panels, panelsButtons;  ///< By panel number; an entry may be empty.
    Ref<Text> healthStat, meleeDamageStat, gunWeaponDamageStat, armorStat;
    Ref<ItemDetailsWindow> itemDetailsWindow;
    Ref<ResourceDetailsWindow> resourceDetailsWindow;
    Ref<Object> inventoryButton;  ///< On the heads-up display; its second child is the badge.
    Event<int> OnPanelChanged;

    // These three save the inventory.
    void AddItemToInventory(ItemPtr item);
    void RemoveItemFromInventory(ItemPtr item);
    /// Marks it as the one of its kind that is worn, and hands it to the player.
    void SetEquippedItem(ItemPtr selectedItem);
    /// Wears the item as the equip button does: with its model, a sound and fresh statistics.
    void UseSlot(SlotType type, ItemPtr item, ItemSlot& slot);

    void ChangePanel(int panel);
    void CheckResources();
    void CheckAmmo();
    void CheckEquipment();
    // A filter holds until the next change of panel.
    void CheckArmorOnly() { Filter(CraftItemType::BodyArmor); }
    void CheckMeleeOnly() { Filter(CraftItemType::MeleeWeapon); }
    void CheckGunOnly() { Filter(CraftItemType::GunWeapon); }
    /// Lays all items out over `allSlots`, as a shop's window shows its stock.
    void RefreshAllSlots();

    ItemSlot* GetSlotByItemName(std::string_view name) const;
    /// By the name of the slot's object; -1 when there is none.
    int FindResourceSlotIndex(std::string_view name) const;
    void RemoveNewItemBadgeFromSlot(std::string_view resourceName);
    void UpdateInventoryBadge();

    void DisableGrass() { ShowGrass(false); }
    void EnableGrass() { ShowGrass(true); }
    void UnSelect();
    /// Hides the resource slots that hold nothing.
    void CheckCells();
    /// Of the pool "Items", "Equipment" or "Ammo".
    void ClearAllSlots(std::string_view type);

private:
    void OnCreate() override;
    void OnEnable() override;

    InventoryData* ActiveData() const;
    void GrowPool(Slots& pool, int required, Element& content);
    void ListAllSlots();
    void ShowContent(Element& content);
    void FillWithResources(CraftItemType kind, Slots& pool, Element& content);
    void Filter(CraftItemType kind);
    void CheckAllEquipmentSlots();
    void SetCharacterStats();
    void ShowGrass(bool shown);

    std::optional<CraftItemType> filter_;
};

}  // namespace tide
