#pragma once

#include <string>
#include <vector>

#include "engine/storage/fields.h"

namespace tide {

/// One piece of the armor store's stock.
struct ArmorOffer {
    std::string armorName;  ///< Also the key of its shown name.
    int armorCost = 0;      ///< In the game state's money.
    int armorValue = 0;
    bool selected = false;  ///< Bought.
    bool collected = false;
    int level = 0;

    void Describe(Fields& fields) {
        fields("armorName", armorName);
        fields("armorCost", armorCost, {.min = 0});
        fields("armorValue", armorValue);
        fields("selected", selected);
        fields("collected", collected);
        fields("level", level);
    }
};
using ChestArmor = ArmorOffer;
using HeadArmor = ArmorOffer;

/// Only carried in the file.
struct WeaponOffer {
    std::string weaponName;
    int damage = 0;
    int level = 0;
    bool selected = false;
    bool collected = false;

    void Describe(Fields& fields) {
        fields("weaponName", weaponName);
        fields("damage", damage);
        fields("level", level);
        fields("selected", selected);
        fields("collected", collected);
    }
};
using MeleeWeapon = WeaponOffer;
using GunWeapon = WeaponOffer;

/// The armor store's catalogue, with what has been bought.
struct ArmorData {
    std::vector<ChestArmor> chestArmors;
    std::vector<HeadArmor> headArmors;
    std::vector<MeleeWeapon> meleeWeapons;
    std::vector<GunWeapon> gunWeapon;

    void Describe(Fields& fields) {
        fields("chestArmors", chestArmors);
        fields("headArmors", headArmors);
        fields("meleeWeapons", meleeWeapons);
        fields("gunWeapon", gunWeapon);
    }
};

}  // namespace tide
