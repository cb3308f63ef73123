#pragma once

#include <deque>
#include <string>
#include <vector>

namespace tide {

class Fields;
struct AllItemsData;
struct ItemData_Scriptable;

enum class ScrollType { GunWeapon, MeleeWeapon, Armor, CraftableItem, Axe, Pickaxe, Ammo, Cannon };

/// What a scroll unlocks, and when.
struct CraftWithScroll {
    ItemData_Scriptable* itemReference = nullptr;  ///< Null when a saved scroll names no item.
    bool scrollUnlockedForCraft = false;
    int requiredLevel = 0;
    std::string referencedItemID;  ///< The item's name, by which a saved scroll finds it again.

    void Describe(Fields& fields);
};

/// A blueprint scroll: it unlocks the crafting of one item.
struct Scrolls_Scriptable {
    std::string name;  ///< That of its item; it also names the scroll's file.
    CraftWithScroll craftType;
    ScrollType scrollType = ScrollType::CraftableItem;

    /// Links the item whose id is `referencedItemID`.
    void ResolveReference(AllItemsData& database);
    void Describe(Fields& fields);
};

/// The catalogue of scrolls, whole and by category.
class ScrollsData {
public:
    std::vector<Scrolls_Scriptable*> scrolls;
    std::vector<Scrolls_Scriptable*> armorScrolls;
    std::vector<Scrolls_Scriptable*> itemScrolls;
    std::vector<Scrolls_Scriptable*> weaponScrolls;
    std::vector<Scrolls_Scriptable*> meleeWeaponScrolls;
    std::vector<Scrolls_Scriptable*> cannonScrolls;

    /// Makes a scroll for each item that needs one, and gives it to the item.
    void Fill(AllItemsData& database);

private:
    std::vector<Scrolls_Scriptable*>& CategoryOf(ScrollType type);

    std::deque<Scrolls_Scriptable> storage_;
};

}  // namespace tide
