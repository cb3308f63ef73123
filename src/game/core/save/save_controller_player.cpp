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

// Takes only the controller's experienceData to the file, so anything else the controller holds is
// not kept.
void SaveController::SaveExperience() {
    const ExperienceController* experience = gamePlayController->experienceController;
    if (experience) SaveSystem::SaveExperience(experience->experienceData);
}

// A failed read leaves the data in memory as it was, and those values are then written, so that
// the next load finds a file. A missing controller ends the condition early, so nothing is read or
// written.
void SaveController::LoadExperience() {
    ExperienceController* experience = gamePlayController->experienceController;
    if (experience && !SaveSystem::LoadExperience(experience->experienceData)) SaveExperience();
}

void SaveController::SavePlayerStats() {
    const PlayerStats_Scriptable* stats = gamePlayController->playerStats;
    if (stats) SaveSystem::SavePlayerStats(*stats);
}

// Raises the maximum and writes it in one step: 100 becomes 150, and the file says so before the
// method returns.
void SaveController::IncreaseHealth() {
    constexpr int kRaise = 50;
    gamePlayController->playerStats->playerMaxHealth += kRaise;
    SavePlayerStats();
}

// The file is read over the existing stats, so a stat that it does not mention keeps its present
// value.
void SaveController::LoadPlayerStats() {
    PlayerStats_Scriptable* stats = gamePlayController->playerStats;
    if (stats && !SaveSystem::LoadPlayerStats(*stats)) SavePlayerStats();
}

void SaveController::SavePerksData() {
    const Perks_Scriptable* perks = gamePlayController->perksData;
    if (perks) SaveSystem::SavePerksData(*perks);
}

void SaveController::LoadPerksData() {
    Perks_Scriptable* perks = gamePlayController->perksData;
    if (perks && !SaveSystem::LoadPerksData(*perks)) SavePerksData();
}

void SaveController::SaveArmyData() {
    const ArmyData* army = gamePlayController->armyData;
    if (army) SaveSystem::SaveArmyData(*army);
}

// Unlike the perks, the army is replaced as a whole: a field that its file lacks falls back to its
// default, not to the value in memory.
void SaveController::LoadArmyData() {
    ArmyData* army = gamePlayController->armyData;
    if (army && !SaveSystem::LoadArmyData(*army)) SaveArmyData();
}

void SaveController::SaveWaveData() {
    const WaveController* waves = gamePlayController->waveController;
    if (waves) SaveSystem::SaveWaveData(waves->waveData);
}

// The wave record is read in place inside its controller, which must therefore exist before this
// is called.
void SaveController::LoadWaveData() {
    WaveController* waves = gamePlayController->waveController;
    if (waves && !SaveSystem::LoadWaveData(waves->waveData)) SaveWaveData();
}

}  // namespace tide
