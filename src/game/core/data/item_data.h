#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/prefab.h"
#include "engine/ui/sprite.h"
#include "game/core/data/enums.h"

namespace tide {

class Fields;
struct Scrolls_Scriptable;

/// One ingredient of a recipe.
struct ItemsCount {
    std::string itemName;
    Sprite itemSprite;
    std::string itemCount;  ///< Decimal digits.

    /// `itemCount` as a number, or 0 when it is none; the item database refuses such a recipe.
    int Count() const;
    void Describe(Fields& fields);
};

struct ItemReciept {
    std::string craftedItemName;  ///< The resource that receives what is made.
    std::vector<ItemsCount> itemReciept;
    int craftedCount = 1;
};

/// The definition of one kind of item. Resources are items too.
struct ItemData_Scriptable {
    enum class ItemRarity { Common, Uncommon, Rare, Epic, Legendary };

    std::string _ID;
    std::string itemName;  ///< Also names its resource entry, its icon and its model.
    std::string localizationKey;
    Sprite itemSprite;
    Prefab itemPrefab;
    CraftItemType craftItemType = CraftItemType::Resource;
    ResourceCategory resourceCategory = ResourceCategory::Default;
    ItemRarity rarity = ItemRarity::Common;
    bool isNew = false;      ///< Shows the badge in the inventory.
    bool isCrafted = false;  ///< Has been crafted since launch.

    Craftable itemCraftable = Craftable::Craftable;
    ItemReciept itemReciept;
    int requiredWorkbenchLevel = 0;
    bool multipleCraft = false;  ///< May be crafted again while one is owned.
    bool needReciept = false;    ///< Needs `scroll` unlocked.
    int scrollLevel = 0;         ///< The player level that its scroll asks for.
    Scrolls_Scriptable* scroll = nullptr;

    int level = 0;             ///< The player level from which the shop offers it.
    int price = 0;             ///< Of one unit, or of 100 points of durability.
    bool canBeDeleted = true;  ///< Otherwise it cannot be sold either, and never wears out.
    int maxDurability = 100;
    int weight = 0;  ///< Out of 100.

    bool armor = false;
    bool gunweapon = false;
    bool meleeweapon = false;
    bool axe = false;
    bool pickAxe = false;

    int baseDamage = 0;
    int baseArmor = 0;
    int healthBonus = 0;
    int healthPoint = 0;   ///< Health restored by eating one.
    int gatherAmount = 1;  ///< Goods gained by one blow of a tool.
    float attackRate = 0;  ///< Seconds between shots; for a melee weapon, the speed of its swing.
    float range = 0;       ///< A melee weapon's reach; a cannon's shell speed.

    WeaponType weaponType = WeaponType::None;
    bool ignoreAccuracy = false;
    float accuracy = 0;  ///< Out of 100.
    float aimOffset = 0;
    std::string ammoTypeID;
    Prefab ammoPrefab;
    std::vector<AudioClip> shootSounds;

    /// Whether it is owned as single items, rather than counted in the resource store.
    bool IsUnique() const;
    void Describe(Fields& fields);
};

}  // namespace tide
