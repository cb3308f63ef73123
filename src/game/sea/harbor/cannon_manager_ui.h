#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "game/sea/data/fleet.h"

namespace tide {

class Button;
class CannonManagerUI;
class Image;

/// One cannon slot of a ship; tapping a fitted cannon takes it off.
class CannonSlotUI : public Component {
public:
    Ref<Image> icon;
    Ref<Object> emptySlot;
    Ref<Object> equippedSlot;  ///< Has a button.

    void Init(CannonManagerUI& manager, int slotIndex);
    void SetCannon(const ItemPtr& cannon);
};

/// One cannon in the inventory.
class CannonPrefabUI : public Component {
public:
    Ref<Image> cannonImage;
    Ref<Button> cannonButton;
};

/// The window that moves cannons between the inventory and a ship. Each move writes both, so that no cannon is ever
/// in both files, or in neither.
class CannonManagerUI : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    Ref<Object> root;
    Ref<Object> cannonSlotsParent;
    Prefab cannonSlotPrefab;
    Ref<Object> inventoryListParent;
    Prefab inventoryItemPrefab;
    Ref<Object> noCannonsNotice;
    Ref<Button> saveButton;

    void Open(ShipPtr ship);
    /// A cannon that is in the slot already goes back to the inventory.
    void InstallCannon(ItemPtr cannonItem, int targetSlot);
    void RemoveCannon(int slotIndex);
    void AddCannon(ItemData_Scriptable* cannonData);
    void RefreshInventory();

private:
    void OnCreate() override;

    void FitInFirstEmptySlot(const ItemPtr& cannon);
    void PutInSlot(const ItemPtr& cannon, int slotIndex, const ItemPtr& displaced);
    void Save();

    ShipPtr currentShip_;
    std::vector<Ref<CannonSlotUI>> activeSlots_;
};

}  // namespace tide
