/*
 * Lists the hero's progress for storage, with every number held to a range that ends at `kLimit`.
 */
#include "game/player/data/experience_data.h"

#include "engine/storage/fields.h"

namespace tide {

void ExperienceData::Describe(Fields& fields) {
    fields("currentExperience", currentExperience, {.min = 0, .max = kLimit});
    fields("currentLevel", currentLevel, {.min = 0, .max = kLimit});
    // Starts at 1, so zero is outside the range.
    fields("experienceToNextLevel", experienceToNextLevel, {.min = 1, .max = kLimit});
}

}  // namespace tide
