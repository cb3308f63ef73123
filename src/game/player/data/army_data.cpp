/*
 * Lists the squad's values for storage, each under a key equal to its member's name.
 */
#include "game/player/data/army_data.h"

#include "engine/storage/fields.h"

namespace tide {

void ArmyData::Describe(Fields& fields) {
    // Gives costs, levels and strengths one shared range of 0 to 1,000,000; `armyCount` is listed
    // separately because its ceiling is 100.
    const auto amount = [&](std::string_view key, int& value) { fields(key, value, {.min = 0, .max = 1'000'000}); };
    amount("armyMaxHealth", armyMaxHealth);
    amount("armyDamage", armyDamage);
    amount("armor", armor);
    fields("armyCount", armyCount, {.min = 0, .max = 100});
    amount("healthLevel", healthLevel);
    amount("damageLevel", damageLevel);
    amount("armorLevel", armorLevel);
    amount("armyCountLevel", armyCountLevel);
    amount("healthUpCost", healthUpCost);
    amount("damageUpCost", damageUpCost);
    amount("armorUpCost", armorUpCost);
    amount("armyCountUpCost", armyCountUpCost);
    fields("armyWeapon", armyWeapon);
    fields("armyArmor", armyArmor);
}

}  // namespace tide
