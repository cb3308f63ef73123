#pragma once

namespace tide {

/// How much of each of the hero's statistics is owed to skill cards. Computing a statistic afresh clears its entry.
struct StatRaises {
    int attack = 0;
    int gunAttack = 0;
    int defence = 0;
    float maxHealth = 0;
    float speed = 0;
};

}  // namespace tide
