/*
 * Runs raids as a loop driven by a tick once a second: the tick counts down while the home island
 * can be raided, starts a wave at zero, then holds still until that wave is over. Raiders are
 * spawned by a coroutine of its own, and each death event lowers `enemiesAlive`; the last one pays
 * the rewards, moves on to the next wave and saves. A won wave and a scene load both end in
 * `AbandonWave`, which puts the shared state back to idle so that the tick can count again.
 */
#include "game/player/waves/wave_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/character/player.h"
#include "game/player/enemies/enemy_script.h"
#include "game/quests/rewards/reward_ui_controller.h"

namespace tide {

void WaveController::OnEnable() {
    if (!gamePlayController) gamePlayController = GamePlayController::Find();
    if (!gamePlayController || !gamePlayController->gameData->waveUnlocked) return HideWaveUI();
    BeginWavesIfNeeded();
}

void WaveController::OnStart() {
    // A wave's raiders go with the island, and could never be counted down.
    Scenes::OnLoaded().Subscribe(this, [this](const Scene&) { AbandonWave(); });
}

void WaveController::ActivateWaves() {
    gamePlayController->gameData->waveUnlocked = true;
    BeginWavesIfNeeded();
}

bool WaveController::SetPlayerInGame() const {
    return gamePlayController->currentScene == CurrentScene::Base;
}

void WaveController::BeginWavesIfNeeded() {
    // Both `OnEnable` and `ActivateWaves` come here, and the flag keeps a second call from
    // starting another timer that would count twice as fast.
    if (initialized_) return;
    Log::Info("Wave timer started");
    waveCountdownSlider->object().SetActive(true);
    ResetCountdown();
    timerRoutine_ = Start(TimerUpdater());
    initialized_ = true;
    Log::Info("Wave timer started1");
}

void WaveController::HideWaveUI() {
    waveCountdownSlider->object().SetActive(false);
    waveStartedPanel->SetActive(false);
    UpdateUI();
}

void WaveController::ResetCountdown() {
    waveCountdown_ = timeBetweenWaves;
    waveCountdownSlider->SetMax(timeBetweenWaves);
    UpdateUI();
}

void WaveController::UpdateUI() {
    waveCountdownSlider->SetValue(waveCountdown_);
    enemiesLeftText->text = fmt::format("{0} {1}", Localized("0150"), enemiesAlive);
    if (enemiesLeftPanel) enemiesLeftPanel->SetActive(enemiesAlive > 0);
}

int WaveController::WaveIndex() {
    // The save may come from a version with more waves.
    int& index = waveData.currentWaveIndex;
    // The reference writes the correction back into `waveData`, so code that reads the field
    // directly sees it too. With 5 waves, a saved 7 becomes 0. An empty list also gives 0, so
    // `CurrentWave` relies on `Tick` starting no wave from an empty list.
    if (index < 0 || index >= static_cast<int>(waves.size())) index = 0;
    return index;
}

const Wave& WaveController::CurrentWave() {
    return waves[WaveIndex()];
}

Routine WaveController::TimerUpdater() {
    while (true) {
        Tick();
        co_await WaitSeconds(1);
    }
}

void WaveController::Tick() {
    // Empty references go first, so that the `empty()` test below and the random pick in
    // `StartWave` see usable points alone.
    std::erase(spawnPoints, nullptr);
    const Player* player = gamePlayController->player;
    const bool canBeRaided = SetPlayerInGame() && !spawnPoints.empty() && !waves.empty() && player && player->alive;
    // While this is false the countdown keeps its value rather than starting over. From 10, ten
    // ticks bring it down to 0 and the eleventh starts the wave.
    const bool isCounting = canBeRaided && enemiesAlive <= 0 && !waveStarted;
    if (isCounting && waveCountdown_ <= 0) {
        StartWave();
    } else if (isCounting) {
        waveCountdown_ -= 1;
    }
    // `isCounting` was worked out before `StartWave` may have run in this same tick, so
    // `waveStarted` is asked again to hide the slider at once.
    waveCountdownSlider->object().SetActive(isCounting && !waveStarted);
    UpdateUI();
    waveNumberText->text = std::to_string(WaveIndex());
}

void WaveController::StartWave() {
    waveStarted = true;
    spawning_ = Start(SpawnWave(CurrentWave(), Random().Pick(spawnPoints)));
    // Refilled at the start of the wave already, so that one called off midway is still followed
    // by a full wait.
    ResetCountdown();
    Start(WaveStartedPanelActivate());
    gamePlayController->soundManager->WaveStart();
}

Routine WaveController::WaveStartedPanelActivate() {
    waveStartedPanel->SetActive(true);
    co_await WaitSeconds(3);
    waveStartedPanel->SetActive(false);
}

Routine WaveController::SpawnWave(Wave wave, Ref<Object> spawnPoint) {
    Log::Info("Starting wave {0}", waveData.currentWaveIndex + 1);
    if (anchorage && enemyShip) tempEnemyShip_ = Instantiate(enemyShip, *anchorage);
    // On the controller, so that it gives the camera back even if the wave is called off.
    gamePlayController->Start(gamePlayController->CameraTransfer(spawnPoint));
    // The whole wave counts as alive before the first raider appears. If 1 of 5 falls before the
    // second is spawned, 4 remain, and the wave does not end early.
    enemiesAlive = wave.enemyCount;
    co_await WaitSeconds(1);
    for (int i = 0; i < wave.enemyCount && waveStarted && spawnPoint; ++i) {
        SpawnEnemy(wave.enemyPrefab, *spawnPoint);
        co_await WaitSeconds(wave.spawnDelay);
    }
}

void WaveController::SpawnEnemy(const Prefab& enemyPrefab, const Object& spawnPoint) {
    auto* enemy = Instantiate(enemyPrefab, spawnPoint.Position(), spawnPoint.Rotation()).GetInChildren<EnemyScript>();
    if (!enemy) return;
    enemy->OnDeath.Subscribe(this, &WaveController::HandleEnemyDeath);
    raiders_.emplace_back(enemy);
    enemy->taskBot = true;
    enemy->navMeshAgent->SetDestination(gamePlayController->player->object().Position());
    Start(enemy->CheckWhilePlayerIsNotVisible());
    gamePlayController->PoofEffect(spawnPoint.Position());
}

void WaveController::HandleEnemyDeath() {
    enemiesAlive = std::max(enemiesAlive - 1, 0);
    UpdateUI();
    if (enemiesAlive == 0 && waveStarted) CompleteWave();
}

void WaveController::CompleteWave() {
    Log::Info("Wave completed!");
    // Paid before the index moves on below, since `CurrentWave` would otherwise give the rewards
    // of the next wave.
    const std::vector<GeneratedReward> rewards = GrantWaveRewards(CurrentWave());
    if (!rewards.empty() && rewardUI) rewardUI->ShowRewards(rewards);
    gamePlayController->soundManager->BattleWin();
    // Wraps around after the last wave: with 5 waves, index 4 is followed by 0.
    waveData.currentWaveIndex = (waveData.currentWaveIndex + 1) % static_cast<int>(waves.size());
    gamePlayController->saveController->SaveWaveData();
    ResetCountdown();
    AbandonWave();
}

void WaveController::AbandonWave() {
    // Those still about count toward no later wave.
    for (EnemyScript* raider : raiders_) {
        if (raider) raider->OnDeath.Unsubscribe(this);
    }
    raiders_.clear();
    spawning_.Stop();
    waveStarted = false;
    enemiesAlive = 0;
    Destroy(tempEnemyShip_);
    UpdateUI();
}

}  // namespace tide
