// The records of the player, the squad and the waves. A scene without one of these features has no file for it.

#include "game/core/controller/game_play_controller.h"
#include "game/core/save/save_controller.h"
#include "game/core/save/save_system.h"
#include "game/player/data/army_data.h"
#include "game/player/data/perks_data.h"
#include "game/player/data/player_stats.h"
#include "game/player/progression/experience_controller.h"
#include "game/player/waves/wave_controller.h"

namespace tide {

void SaveController::SaveExperience() {
    const ExperienceController* experience = gamePlayController->experienceController;
    if (experience) SaveSystem::Save(save_files::kExperience, experience->experienceData, "Experience Saved");
}

void SaveController::LoadExperience() {
    ExperienceController* experience = gamePlayController->experienceController;
    if (experience && !SaveSystem::LoadAsNew(save_files::kExperience, experience->experienceData)) SaveExperience();
}

void SaveController::SavePlayerStats() {
    const PlayerStats_Scriptable* stats = gamePlayController->playerStats;
    if (stats) SaveSystem::Save(save_files::kPlayerStats, *stats, "PlayerStats Saved");
}

void SaveController::IncreaseHealth() {
    constexpr int kRaise = 50;
    gamePlayController->playerStats->playerMaxHealth += kRaise;
    SavePlayerStats();
}

void SaveController::LoadPlayerStats() {
    PlayerStats_Scriptable* stats = gamePlayController->playerStats;
    if (stats && !SaveSystem::Load(save_files::kPlayerStats, *stats)) SavePlayerStats();
}

void SaveController::SavePerksData() {
    const Perks_Scriptable* perks = gamePlayController->perksData;
    if (perks) SaveSystem::Save(save_files::kPerks, *perks, "Perks Saved");
}

void SaveController::LoadPerksData() {
    Perks_Scriptable* perks = gamePlayController->perksData;
    if (perks && !SaveSystem::Load(save_files::kPerks, *perks)) SavePerksData();
}

void SaveController::SaveArmyData() {
    const ArmyData* army = gamePlayController->armyData;
    if (army) SaveSystem::Save(save_files::kArmy, *army);
}

void SaveController::LoadArmyData() {
    ArmyData* army = gamePlayController->armyData;
    if (army && !SaveSystem::LoadAsNew(save_files::kArmy, *army)) SaveArmyData();
}

void SaveController::SaveWaveData() {
    const WaveController* waves = gamePlayController->waveController;
    if (waves) SaveSystem::Save(save_files::kWave, waves->waveData, "WaveSaved");
}

void SaveController::LoadWaveData() {
    WaveController* waves = gamePlayController->waveController;
    if (waves && !SaveSystem::Load(save_files::kWave, waves->waveData)) SaveWaveData();
}

}  // namespace tide
