#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

namespace tide {

class Button;
class GamePlayController;
class Image;
class Text;
struct ItemData_Scriptable;

/// An icon with a line of text: a cannon to choose, or an ingredient of its recipe.
class CraftIngredientUI : public Component {
public:
    Ref<Button> button;
    Ref<Image> reciepeItemIcon;
    Ref<Text> reciepeItemCount;

    /// Shows the item under its name.
    void Setup(const ItemData_Scriptable& item, std::function<void()> click);
};

/// The foundry's window: lists the cannons whose scroll is unlocked, and casts them through the workbench's rules.
class CannonCraftUI : public Component {
public:
    Ref<GamePlayController> gpc;
    Ref<Object> cannonListParent;
    Prefab cannonItemPrefab;
    Ref<Object> selectionPanel;  ///< Holds all that is about the selected cannon.
    Ref<Object> selectionHint;   ///< Shown in its place while there is none.
    Ref<Image> selectedIcon;
    Ref<Text> selectedName;
    Ref<Text> damageValue, attackRateValue, rangeValue, durabilityValue;
    Ref<Button> craftButton;  ///< Opens the recipe.
    Ref<Button> closeButton;

    Ref<Object> craftingDialog;
    Ref<Object> resourceListParent;
    Prefab resourceItemPrefab;
    Ref<Text> workbenchNote;  ///< Says so when the workbench is not good enough.
    Ref<Button> tryCraftButton;
    Color sufficientColor = kWhite;
    Color insufficientColor{1, 0, 0, 1};

    Event<> onCrafted;

    void Open();

private:
    void OnCreate() override;
    void OnEnable() override { Open(); }

    bool IsUnlocked(const ItemData_Scriptable& cannon) const;
    void Select(ItemData_Scriptable* cannon);
    void ShowRecipe();
    void Craft();

    ItemData_Scriptable* selectedItem_ = nullptr;
};

}  // namespace tide
