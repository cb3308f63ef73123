#pragma once

#include "engine/scene/component.h"
#include "game/player/data/experience_data.h"

namespace tide {

class GamePlayController;
class ScrollsUnlockSystem;

/// Turns experience into levels and perk points, and keeps the level bar up to date.
class ExperienceController : public Component {
public:
    ExperienceData experienceData;
    Ref<GamePlayController> gamePlayController;
    Ref<ScrollsUnlockSystem> scrollsUnlockSystem;

    /// Call after adding to `currentExperience`. Grants one level at most, dropping the surplus, and saves.
    void CountExperience();
    void AddExperience(int value);

    /// For developers: the fanfare of a level-up, and nothing else.
    void LEVELUP_Simple();
    /// For developers: a level-up that is neither shown on the bar nor saved.
    void LEVELUP_Increase();

private:
    void RaiseLevel(int requirementGrowthPercent);
    void GrantPerkPoints();
    void PlayFanfare();
    void ShowProgress();
};

}  // namespace tide
