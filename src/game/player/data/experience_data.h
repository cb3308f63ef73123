#pragma once

namespace tide {

class Fields;

/// The hero's level, and the way to the next one.
struct ExperienceData {
    /// The cap on every number here, low enough that no gain or raise overflows.
    static constexpr int kLimit = 100'000'000;

    int currentExperience = 0;
    int currentLevel = 1;
    int experienceToNextLevel = 100;

    void Describe(Fields& fields);
};

}  // namespace tide
