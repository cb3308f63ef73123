/*
 * Adds up experience and, when the requirement is reached, raises the level, grants perk points,
 * and shows and saves the result. AddExperience feeds CountExperience, which runs the steps in
 * order; the LEVELUP methods run parts of them without any experience being earned. They share
 * experienceData and what gamePlayController refers to.
 */
#include "game/player/progression/experience_controller.h"

#include <algorithm>
#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/crafting/scrolls_unlock_system.h"
#include "game/player/character/player.h"
#include "game/player/data/perks_data.h"

namespace tide {
namespace {

constexpr int kLevelsPerAdditionalPoint = 5;

// Takes 64 bits so that a sum can pass the range of int before it is cut to 0 up to kLimit. A loss
// greater than the total leaves 0.
int Limited(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, ExperienceData::kLimit));
}

}  // namespace

void ExperienceController::AddExperience(int value) {
    experienceData.currentExperience = Limited(std::int64_t{experienceData.currentExperience} + value);
    CountExperience();
}

void ExperienceController::CountExperience() {
    SaveController& saves = *gamePlayController->saveController;
    if (experienceData.currentExperience >= experienceData.experienceToNextLevel) {
        RaiseLevel(10);
        gamePlayController->PlayerLevelUp();
        // Has to follow RaiseLevel, as the new level decides on the additional point. Experience
        // is saved below whether or not a level was gained.
        GrantPerkPoints();
        saves.SavePerksData();
        scrollsUnlockSystem->CheckAndUnlockScrolls();
    }
    ShowProgress();
    saves.SaveExperience();
}

void ExperienceController::LEVELUP_Simple() {
    PlayFanfare();
    gamePlayController->PlayerLevelUp();
}

void ExperienceController::LEVELUP_Increase() {
    RaiseLevel(15);
    PlayFanfare();
    GrantPerkPoints();
    scrollsUnlockSystem->CheckAndUnlockScrolls();
}

void ExperienceController::RaiseLevel(int requirementGrowthPercent) {
    const std::int64_t requirement = experienceData.experienceToNextLevel;
    experienceData.currentExperience = 0;
    experienceData.currentLevel = Limited(experienceData.currentLevel + 1);
    // Whole-number division drops the fraction: at 10 percent 121 becomes 133, and at 15 percent
    // 110 becomes 126.
    experienceData.experienceToNextLevel = Limited(requirement + requirement * requirementGrowthPercent / 100);
}

void ExperienceController::GrantPerkPoints() {
    Perks_Scriptable& perks = *gamePlayController->perksData;
    ++perks.mainPerksPoint;
    // Reaching level 10 brings one point of each sort, level 11 a main one only.
    if (experienceData.currentLevel % kLevelsPerAdditionalPoint == 0) ++perks.additionalPerksPoints;
}

void ExperienceController::PlayFanfare() {
    gamePlayController->soundManager->LevelUpSound();
    if (ParticleEffect* effect = gamePlayController->player->levelUp) effect->Play();
}

void ExperienceController::ShowProgress() {
    if (Text* level = gamePlayController->experienceLevel) level->text = std::to_string(experienceData.currentLevel);
    Slider* bar = gamePlayController->experienceLevel_Slider;
    if (!bar) return;
    // The new maximum goes in before the value, so the bar fills against the present requirement.
    bar->SetMax(static_cast<float>(experienceData.experienceToNextLevel));
    bar->SetValue(static_cast<float>(experienceData.currentExperience));
    if (auto* animator = bar->object().Get<Animator>()) animator->SetTrigger("ScaleUp");
}

}  // namespace tide
