/*
 * Maps item definitions to their data file and computes the fields that the file does not hold.
 * Describe lists the stored fields, passes those about crafting through RecipeBlock, and on
 * reading ends with Derive. A definition filled in by other means lacks the derived fields.
 */
#include "game/core/data/item_data.h"

#include <charconv>

#include "engine/storage/fields.h"

namespace tide {
namespace {

/// Everything about crafting an item, which the data file keeps in one block.
struct RecipeBlock {
    // A reference, so that values read from the block land directly in the definition.
    ItemData_Scriptable& item;

    void Describe(Fields& fields) {
        fields("makes", item.itemReciept.craftedCount, {.min = 1});
        fields("workbenchLevel", item.requiredWorkbenchLevel, {.min = 0});
        fields("scrollLevel", item.scrollLevel, {.min = 0});
        fields("repeatable", item.multipleCraft);
        fields("ingredients", item.itemReciept.itemReciept);
    }
};

/// Fills in what follows from the name, the kind and the recipe.
void Derive(ItemData_Scriptable& item) {
    // An item named "Bolt" gets the key "item.Bolt" and the sprite "Bolt".
    item.localizationKey = "item." + item.itemName;
    item.itemSprite = Sprite(item.itemName);
    item.itemReciept.craftedItemName = item.itemName;
    // An item without ingredients cannot be crafted, even when the file gives its recipe block
    // other values.
    item.itemCraftable = item.itemReciept.itemReciept.empty() ? Craftable::NonCraftable : Craftable::Craftable;
    item.needReciept = item.scrollLevel > 0;
    // At most one of these five flags is true, as each stands for a different kind; a Helmet or a
    // Cannon leaves them all false.
    item.armor = item.craftItemType == CraftItemType::BodyArmor;
    item.gunweapon = item.craftItemType == CraftItemType::GunWeapon;
    item.meleeweapon = item.craftItemType == CraftItemType::MeleeWeapon;
    item.axe = item.craftItemType == CraftItemType::Axe;
    item.pickAxe = item.craftItemType == CraftItemType::PickAxe;
}

}  // namespace

int ItemsCount::Count() const {
    int count = 0;
    const char* end = itemCount.data() + itemCount.size();
    // The whole text must be consumed: "12" gives 12, but "12x" stops at the x and gives 0. Empty
    // text and a number too large for an int leave count at its initial 0. A minus sign is
    // accepted, so "-3" gives -3.
    return std::from_chars(itemCount.data(), end, count).ptr == end ? count : 0;
}

void ItemsCount::Describe(Fields& fields) {
    fields("item", itemName);
    fields("count", itemCount);
}

bool ItemData_Scriptable::IsUnique() const {
    // Only these three kinds are counted as goods, so a newly added kind is unique unless it is
    // listed here.
    return craftItemType != CraftItemType::Resource && craftItemType != CraftItemType::Money &&
           craftItemType != CraftItemType::Ammo;
}

void ItemData_Scriptable::Describe(Fields& fields) {
    fields("id", _ID);
    fields("name", itemName);
    fields("kind", craftItemType);
    fields("category", resourceCategory);
    fields("rarity", rarity);
    fields("level", level);
    fields("price", price, {.min = 0});
    fields("canBeDeleted", canBeDeleted);
    fields("durability", maxDurability, {.min = 1});
    fields("weight", weight, {0, 100});
    fields("damage", baseDamage);
    fields("armor", baseArmor);
    fields("healthBonus", healthBonus);
    fields("heals", healthPoint);
    fields("gatherAmount", gatherAmount);
    fields("attackRate", attackRate, {.min = 0});
    fields("range", range, {.min = 0});
    fields("weaponType", weaponType);
    fields("ignoreAccuracy", ignoreAccuracy);
    fields("accuracy", accuracy, {0, 100});
    fields("aimOffset", aimOffset);
    fields("ammoID", ammoTypeID);
    fields("shootSounds", shootSounds);
    RecipeBlock recipe{*this};
    fields("recipe", recipe);
    // Has to come after the recipe is read, because craftability and the need for a scroll follow
    // from it.
    if (fields.IsReading()) Derive(*this);
}

}  // namespace tide
