#pragma once

namespace tide {

class Fields;

/// The hero's statistics before perks, cards and equipment.
struct PlayerStats_Scriptable {
    int playerMaxHealth = 0;
    int playerHealthLevel = 0;
    float playerSpeed = 0;  ///< Units per second.
    int playerSpeedLvl = 0;

    void Describe(Fields& fields);
};

}  // namespace tide
