#pragma once

#include <vector>

#include "game/player/data/generated_reward.h"
#include "game/player/data/wave_data.h"

namespace tide {

class EnemyScript;
class GamePlayController;
class RewardUIController;
class Slider;
class Text;

/// Sends raiders against the home island on a countdown, and pays for each wave that is beaten.
class WaveController : public Component {
public:
    std::vector<Wave> waves;
    float timeBetweenWaves = 10;  ///< Seconds.
    /// One is drawn for each wave. The countdown rests in a scene that has none.
    std::vector<Ref<Object>> spawnPoints;
    Prefab enemyShip;  ///< Lies at `anchorage` while a wave lasts.
    Ref<Object> anchorage;

    WaveData waveData;
    bool waveStarted = false;
    int enemiesAlive = 0;

    Ref<GamePlayController> gamePlayController;
    Ref<RewardUIController> rewardUI;
    Ref<Slider> waveCountdownSlider;
    Ref<Text> enemiesLeftText;
    Ref<Object> enemiesLeftPanel;  ///< Shown while there are any.
    Ref<Text> waveNumberText;      ///< How many waves of the list have been won.
    Ref<Object> waveStartedPanel;

    /// Unlocks waves for good, and starts the countdown.
    void ActivateWaves();
    /// Calls the running wave off without a reward; the same one comes again after the next countdown.
    void AbandonWave();
    void HandleEnemyDeath();
    /// Whether the player is on the home island.
    bool SetPlayerInGame() const;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { timerRoutine_.Stop(); }

    void BeginWavesIfNeeded();
    void HideWaveUI();
    void UpdateUI();
    void ResetCountdown();
    /// The index of the wave to come, within the list.
    int WaveIndex();
    const Wave& CurrentWave();
    Routine TimerUpdater();
    void Tick();
    void StartWave();
    Routine WaveStartedPanelActivate();
    Routine SpawnWave(Wave wave, Ref<Object> spawnPoint);
    void SpawnEnemy(const Prefab& enemyPrefab, const Object& spawnPoint);
    void CompleteWave();

    std::vector<GeneratedReward> GrantWaveRewards(const Wave& wave);
    void GiveToPlayer(ItemData_Scriptable& item, int amount, std::vector<GeneratedReward>& shown);

    /// Those of the running wave that have yet to fall.
    std::vector<Ref<EnemyScript>> raiders_;
    Ref<Object> tempEnemyShip_;
    float waveCountdown_ = 0;
    bool initialized_ = false;
    RoutineHandle timerRoutine_, spawning_;
};

}  // namespace tide
