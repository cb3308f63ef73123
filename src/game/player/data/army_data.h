#pragma once

namespace tide {

class Fields;

enum class Currentweapon { None, Pistol, SMG, Shotgun, Rifle, SniperRifle };
enum class Armor { none, Jeans, Ninja, Millitary, BlackSuiit };

/// How strong the player's squad is, and what the next upgrades cost.
struct ArmyData {
    int armyMaxHealth = 0;
    int armyDamage = 0;  ///< Of each of the squad's projectiles.
    int armor = 0;
    int armyCount = 0;
    int healthLevel = 0;
    int damageLevel = 0;
    int armorLevel = 0;
    int armyCountLevel = 0;
    int healthUpCost = 0;
    int damageUpCost = 0;
    int armorUpCost = 0;
    int armyCountUpCost = 0;
    Currentweapon armyWeapon = Currentweapon::None;
    Armor armyArmor = Armor::none;

    void Describe(Fields& fields);
};

}  // namespace tide
