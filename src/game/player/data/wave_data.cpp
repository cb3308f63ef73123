/*
 * Passes a reward rule and the wave progress to a field visitor; amounts may not fall below zero,
 * but their order is not checked.
 */
#include "game/player/data/wave_data.h"

#include "engine/storage/fields.h"

namespace tide {

void WaveReward::Describe(Fields& fields) {
    fields("item", item);
    fields("amountMin", amountMin, {.min = 0});
    fields("amountMax", amountMax, {.min = 0});
    fields("guaranteed", guaranteed);
    fields("dropChance", dropChance, {.min = 0, .max = 1});
    fields("weight", weight);
}

void WaveData::Describe(Fields& fields) {
    fields("currentWaveIndex", currentWaveIndex);
}

}  // namespace tide
