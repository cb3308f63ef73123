/*
 * Holds game-wide progress, settings and unlock flags as plain values, and lists them for storage
 * in Describe. Each value is paired there with its stored name, so a new member is kept only once
 * it has a line of its own, and renaming a key cuts it off from data saved under the old one.
 */
#pragma once

#include <string>

#include "engine/storage/fields.h"

namespace tide {

/// The state of the game as a whole, and the player's settings.
struct GameData_Scriptable {
    int money = 0;           ///< For the armor store and the army; trade uses the resource "money" instead.
    int lootDropChance = 0;  ///< In percent.
    int currentWorldLevel = 0;
    int currentDungeonLevel = 0;
    int currentSeaLevel = 0;
    // The ceiling for WorldPassed, which raises currentWorldLevel only while it is below this;
    // with both at 0 it does not rise.
    int maxWorldLevel = 0;
    std::string language;
    bool soundEnabled = false;
    bool musicIsEnabled = false;
    float soundValue = 0;
    float musicValue = 0;
    bool axeUnlocked = false;
    bool pickAxeUnlocked = false;
    bool inventoryUnlocked = false;
    bool waveUnlocked = false;
    bool experienceUnlocked = false;
    bool perksUnlocked = false;

    void Describe(Fields& fields) {
        constexpr Limits kLevel{0, 1000};
        // The range admits a negative balance, which CountMoney can produce: 50 less a cost of 80
        // is -30.
        fields("money", money, {-1e9, 1e9});
        fields("lootDropChance", lootDropChance);
        fields("currentWorldLevel", currentWorldLevel, kLevel);
        fields("currentDungeonLevel", currentDungeonLevel, kLevel);
        fields("currentSeaLevel", currentSeaLevel, kLevel);
        fields("maxWorldLevel", maxWorldLevel, kLevel);
        fields("language", language);
        fields("soundEnabled", soundEnabled);
        fields("musicIsEnabled", musicIsEnabled);
        fields("soundValue", soundValue, {0, 1});
        fields("musicValue", musicValue, {0, 1});
        fields("axeUnlocked", axeUnlocked);
        fields("pickAxeUnlocked", pickAxeUnlocked);
        fields("inventoryUnlocked", inventoryUnlocked);
        fields("waveUnlocked", waveUnlocked);
        fields("experienceUnlocked", experienceUnlocked);
        fields("perksUnlocked", perksUnlocked);
    }
};

}  // namespace tide
