#pragma once

#include <vector>

#include "engine/scene/prefab.h"

namespace tide {

class Fields;
struct ItemData_Scriptable;

/// One rule of what a won wave pays.
struct WaveReward {
    ItemData_Scriptable* item = nullptr;
    int amountMin = 1;
    int amountMax = 1;
    bool guaranteed = true;
    /// The other rules are drawn by weight when any has one, and by chance (0..1) otherwise.
    float dropChance = 1;
    float weight = 0;

    void Describe(Fields& fields);
};

struct Wave {
    Prefab enemyPrefab;
    int enemyCount = 0;
    float spawnDelay = 0;  ///< Seconds after each enemy.
    std::vector<WaveReward> rewards;
    int randomRolls = 1;  ///< Draws among the rewards that are not guaranteed.
};

/// The saved progress through the waves.
struct WaveData {
    int currentWaveIndex = 0;

    void Describe(Fields& fields);
};

}  // namespace tide
