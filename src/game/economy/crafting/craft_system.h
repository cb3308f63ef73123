#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/prefab.h"
#include "engine/ui/sprite.h"

namespace tide {

class Button;
class Element;
class GamePlayController;
class Image;
class Inventory_Container;
class ResourceUIItem;
class ResourcesData_Scriptable;
class Slider;
class Text;
struct AllItemsData;
struct ItemData_Scriptable;
struct Scrolls_Scriptable;

enum class CraftSystemType { ItemsCraft, ScrollsCraft, CannonCraft };

/// One entry of the craft window's list; its object is a button.
class CraftSlot : public Component {
public:
    ItemData_Scriptable* ItemData = nullptr;
    bool CanCraft = false;  ///< As of when the list was built.

    Ref<Image> icon;
    Ref<Text> caption;
    Ref<Object> selectedMark;
    Ref<Object> lockMark;  ///< Tells that a level is lacking, rather than goods.
};

/// The workbench's window: it lists either recipes or blueprint scrolls. Crafting works while it is closed, too.
class CraftSystem : public Component {
public:
    CraftSystemType craftSystemType = CraftSystemType::ItemsCraft;
    Ref<GamePlayController> gamePlayController;
    Prefab craftablePrefab;  ///< Has a `CraftSlot`.
    Ref<Object> craftableWindow;
    std::vector<Ref<ResourceUIItem>> ingredientsSlots;
    Ref<Object> requiredLevelWorkbenchTitle;
    Ref<Object> selectionPanel, selectionHint;  ///< The second stands in for the first while nothing is selected.
    Ref<Image> currentCraftablleItemSprite;
    Ref<Text> currentCraftableItemName, currentCraftableItemCount;
    Ref<Button> craftButton;
    ResourcesData_Scriptable* resourcesData = nullptr;
    AllItemsData* allItemsData = nullptr;
    Ref<Inventory_Container> inventoryContainer;

    Ref<Button> openCountButton;
    Ref<Object> resourceCountUI;
    Ref<Slider> resourceCountSlider;
    Ref<Text> minimumCraftCount, maximumCraftCount, currentCraftCount;
    Ref<Image> currentCraftItemIcon;
    Ref<Button> craftButtonWithCount;

    Ref<Object> itemUnlockedPanel;
    Ref<Image> itemUnlockedIcon;
    Ref<Text> itemUnlockedName;
    Prefab craftToastPrefab;
    Ref<Element> toastAnchor;
    Ref<Object> toastLayer;      ///< The anchor's parent when empty.
    float toastRise = 120;       ///< Canvas units.
    float toastDuration = 1.2f;  ///< Seconds.

    std::vector<Scrolls_Scriptable*> scrolls;
    Ref<Text> _requiredLevel, scrollsCount;
    Ref<Object> gunWeaponsStat, meleeWeaponsStat, armorStat;
    Ref<Text> weaponDamage, weaponAttackRate, meleeDamage, armorValue;

    /// Whether the workbench is good enough and every ingredient is there.
    bool CanCraftItem(const ItemData_Scriptable& item) const;
    /// How many times the ingredients go into what the player has.
    int CalculateMaxCraftAmount(const ItemData_Scriptable& item) const;
    /// Makes one and saves; does nothing when it cannot be crafted.
    void CraftItem(ItemData_Scriptable& item);
    /// Makes up to `amount`, as far as the ingredients go. The crafting perks act only here.
    void CraftTheItem(ItemData_Scriptable& item, int amount);
    /// 0 until the workbench has been upgraded.
    int WorkbenchLevel() const;

    /// Rebuilds the list, so entries from before are gone.
    void CheckAllItems();
    CraftSlot* GetCraftSlotByName(std::string_view name) const;
    void SetIngredients(ItemData_Scriptable& item);
    void RefreshSelectedItemPanel();
    /// Asks how many of the selected item to make.
    void OpenCountPanel();
    void SetCurrentCount(ItemData_Scriptable& item);
    void ShowItemUnlockedPanel(ItemData_Scriptable& item);

    void CheckAllItemsForScrolls();
    void UnlockTheScroll(Scrolls_Scriptable& scroll);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    bool HasRequiredWorkbenchLevel(const ItemData_Scriptable& item) const;
    void TakeIngredients(const ItemData_Scriptable& item);
    /// Returns how many pieces that was.
    int GiveResult(ItemData_Scriptable& item);
    void FinishCraft(ItemData_Scriptable& item, int pieces);
    void RenameInRecipes(std::string_view oldName, std::string_view newName);

    bool IsOffered(const ItemData_Scriptable& item) const;
    void ClearList();
    CraftSlot& AddEntry(ItemData_Scriptable& item, bool usable, std::function<void()> onClick);
    Routine ResizeContent();
    void Select(ItemData_Scriptable* item);
    void BindCraftButton(std::function<void()> onClick);
    void ShowWorkbenchNote(const ItemData_Scriptable& item);
    void AnnounceUnlocked(const ItemData_Scriptable& item);
    void ShowCraftToast(const Sprite& icon, int amount);

    void ShowScrollInfo(Scrolls_Scriptable& scroll, int playerLevel, int requiredLevel, bool allowed);
    void SetBluePrintsCount(Scrolls_Scriptable& scroll);

    ItemData_Scriptable* _selectedItem = nullptr;
    std::vector<Ref<CraftSlot>> entries_;
    RoutineHandle workbenchNote_;
    int shownRevision_ = 0;  ///< Of the resource store.
};

}  // namespace tide
