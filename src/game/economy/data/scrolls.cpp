/*
 * Builds the scroll catalogue from the item database. Fill makes a scroll for each item that needs
 * one, links the two in both directions, and enters the same pointer in the full list and in one
 * category list. The item's name is kept as an id, by which ResolveReference can find the item
 * again.
 */
#include "game/economy/data/scrolls.h"

#include "engine/storage/fields.h"
#include "game/core/data/all_items_data.h"

namespace tide {
namespace {

ScrollType ScrollTypeFor(CraftItemType kind) {
    switch (kind) {
        case CraftItemType::GunWeapon: return ScrollType::GunWeapon;
        case CraftItemType::MeleeWeapon: return ScrollType::MeleeWeapon;
        case CraftItemType::Helmet:
        case CraftItemType::BodyArmor: return ScrollType::Armor;
        case CraftItemType::Axe: return ScrollType::Axe;
        case CraftItemType::PickAxe: return ScrollType::Pickaxe;
        case CraftItemType::Ammo: return ScrollType::Ammo;
        case CraftItemType::Cannon: return ScrollType::Cannon;
        // Kinds without a case of their own become plain craftable items.
        default: return ScrollType::CraftableItem;
    }
}

}  // namespace

void CraftWithScroll::Describe(Fields& fields) {
    fields("itemReference", itemReference);
    fields("scrollUnlockedForCraft", scrollUnlockedForCraft);
    fields("requiredLevel", requiredLevel);
    fields("referencedItemID", referencedItemID);
}

void Scrolls_Scriptable::ResolveReference(AllItemsData& database) {
    craftType.itemReference = database.GetItemByID(craftType.referencedItemID);
}

void Scrolls_Scriptable::Describe(Fields& fields) {
    fields("craftType", craftType);
    fields("scrollType", scrollType);
}

void ScrollsData::Fill(AllItemsData& database) {
    for (ItemData_Scriptable& item : database.item) {
        // Skipping items that already have a scroll lets Fill run again without making duplicates.
        if (!item.needReciept || item.scroll) continue;
        // Appending to a deque leaves existing elements where they are, so the pointers in the
        // items and lists stay valid; the database's items must stay in place too.
        item.scroll = &storage_.emplace_back(Scrolls_Scriptable{
            .name = item.itemName,
            .craftType = {.itemReference = &item, .requiredLevel = item.scrollLevel, .referencedItemID = item.itemName},
            .scrollType = ScrollTypeFor(item.craftItemType),
        });
        scrolls.push_back(item.scroll);
        CategoryOf(item.scroll->scrollType).push_back(item.scroll);
    }
}

std::vector<Scrolls_Scriptable*>& ScrollsData::CategoryOf(ScrollType type) {
    switch (type) {
        case ScrollType::GunWeapon: return weaponScrolls;
        case ScrollType::MeleeWeapon: return meleeWeaponScrolls;
        case ScrollType::Armor: return armorScrolls;
        case ScrollType::Cannon: return cannonScrolls;
        // Axe, pickaxe and ammo scrolls keep their own type but share this list with the craftable
        // items.
        default: return itemScrolls;
    }
}

}  // namespace tide
