#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "engine/ui/sprite.h"
#include "game/sea/data/fleet.h"

namespace tide {

class Button;
class CannonCraftUI;
class CannonManagerUI;
class Graphic;
class Image;
class RepairUI;
class Text;

/// One ship in the harbor's list.
class ShipPrefabUI : public Component {
public:
    Ref<Image> shipIcon;
    Ref<Text> shipName;
    Sprite normalSprite;
    Sprite equippedSprite;
    Ref<Image> background;
    Ref<Object> selectedFrame;
    Ref<Object> equippedMark;
    Ref<Button> button;
    std::vector<Ref<Graphic>> graphicsToDim;

    void SetSelected(bool isEquipped);
    void SetInteractable(bool interactable);
};

/// The harbor's window: lists the fleet, shows one ship, and leads to equipping, arming and repairing it.
class ShipManagerUI : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    Ref<Object> root;
    Prefab shipListItemPrefab;
    Ref<Object> shipListParent;
    Ref<Object> details;        ///< Everything about the selected ship.
    Ref<Object> noShipsNotice;  ///< Shown in its place while the fleet is empty.
    Ref<Image> shipIcon;
    Ref<Text> shipNameText;
    Ref<Text> healthText;
    Ref<Text> speedText;
    Ref<Text> rotationText;
    Ref<Text> cannonSlotText;
    Ref<Button> equipButton;
    Ref<Button> manageCannonsButton;
    Ref<Button> repairButton;
    Ref<CannonManagerUI> cannonManagerUI;
    Ref<RepairUI> repairUI;
    Ref<CannonCraftUI> cannonCraftUI;  ///< The foundry, opened from the cannon window.

    void Open();
    /// Closes the harbor with every window opened from it: the cannon and repair windows, whose ships a load of the
    /// home island replaces, and the foundry with its recipe, which belong to no other scene.
    void CloseAll();
    void SelectShip(ShipPtr ship);
    void UpdateShipButtonSelection();
    /// Gives the player a ship of a type that the fleet does not have yet.
    void AddShip(ShipData_Scriptable* shipData);

    void OnEquipPressed();
    void OnManageCannonsPressed();
    void OnRepairPressed();

private:
    struct Entry {
        ShipPtr ship;
        Ref<ShipPrefabUI> view;
    };

    void OnEnable() override { Open(); }
    void RebuildList();

    ShipPtr selectedShip_;
    std::vector<Entry> shipButtons_;
};

}  // namespace tide
