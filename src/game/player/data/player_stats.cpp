/*
 * Passes the hero's four statistics to a field visitor, with bounds for maximum health and speed
 * but none for the two levels.
 */
#include "game/player/data/player_stats.h"

#include "engine/storage/fields.h"

namespace tide {

void PlayerStats_Scriptable::Describe(Fields& fields) {
    fields("playerMaxHealth", playerMaxHealth, {.min = 1, .max = 1'000'000});
    fields("playerHealthLevel", playerHealthLevel);
    fields("playerSpeed", playerSpeed, {.min = 0, .max = 100});
    fields("playerSpeedLvl", playerSpeedLvl);
}

}  // namespace tide
