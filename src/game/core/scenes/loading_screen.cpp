/*
 * Takes the player from one scene to another behind a window with a progress bar.
 * StartLoadingToWorld finds the path for sceneType, begins a background load with activation held
 * back, and starts FollowLoad, which moves the bar each frame and lets the scene activate once the
 * bar is far enough. A trip without a known scene is called off, and the current scene is set back
 * to the active one.
 */
#include "game/core/scenes/loading_screen.h"

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/storage/enum_names.h"
#include "engine/ui/slider.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/scenes/scenes_controller.h"

namespace tide {
namespace {

constexpr int kHomeBuildIndex = 1;
constexpr int kIntroBuildIndex = 2;
constexpr int kFrameRate = 60;

constexpr float kBarAtRest = 0.2f;
constexpr float kBarToActivate = 0.8f;
/// Each frame the bar closes the fraction of its gap that the time so far is of this, so it starts slowly.
constexpr float kBarEasingSeconds = 200;

// A level below zero or past the end of the list gives an empty path instead of an access out of
// range.
std::string PathAtLevel(const std::vector<std::string>& scenePaths, int level) {
    return level >= 0 && level < std::ssize(scenePaths) ? scenePaths[level] : std::string();
}

std::string PathOfBuildIndex(int buildIndex) {
    const Scene* scene = Scenes::Find(buildIndex);
    return scene ? scene->path : std::string();
}

}  // namespace

// Only a window of the LoadingScreen kind sets off by itself; the other kinds wait for a call to
// StartLoadingToWorld.
void LoadingScreen::OnStart() {
    Time::SetTargetFrameRate(kFrameRate);
    if (sceneType == CurrentScene::LoadingScreen) StartLoadingToWorld();
}

std::string LoadingScreen::GetScenePath() const {
    const GamePlayController* game = gamePlayController;
    switch (sceneType) {
        case CurrentScene::World: return PathAtLevel(game->worldScenes, game->gameData->currentWorldLevel);
        case CurrentScene::Dungeon: return PathAtLevel(game->dungeonScenes, game->gameData->currentDungeonLevel);
        case CurrentScene::SeaBattle: return PathAtLevel(game->seaScenes, game->gameData->currentSeaLevel);
        case CurrentScene::Intro: return PathOfBuildIndex(kIntroBuildIndex);
        case CurrentScene::LoadingScreen: {
            // A new player sees the intro first, and is then taken home by the intro's own window.
            const bool introNext =
                Scenes::Active().buildIndex != kIntroBuildIndex && GamePlayController::IsFirstLaunch();
            return PathOfBuildIndex(introNext ? kIntroBuildIndex : kHomeBuildIndex);
        }
        default: return PathOfBuildIndex(kHomeBuildIndex);
    }
}

void LoadingScreen::StartLoadingToWorld() {
    const std::string path = GetScenePath();
    if (!Scenes::Find(path)) {
        Log::Error("[LoadingScreen] Scene path not found for: {}", EnumName(sceneType));
        return CallOffTrip();
    }
    // A window that is still closing from the last trip would otherwise hide itself in the middle of this one.
    if (animator && !IsLoading()) {
        animator->Rebind();
        if (sceneType != CurrentScene::LoadingScreen) animator->SetTrigger("Open");
    }
    // The earlier routine must end before operation_ is replaced, or two routines would move one
    // bar and follow the same load.
    loading_.Stop();
    operation_ = Scenes::LoadInBackground(path);
    // Held back so that the new scene does not appear before the bar has reached kBarToActivate.
    operation_->allowActivation = false;
    loading_ = Start(FollowLoad());
}

void LoadingScreen::CallOffTrip() {
    if (gamePlayController) {
        gamePlayController->currentScene = KindOfScene(Scenes::Active().name).value_or(CurrentScene::Base);
    }
    // An earlier trip may still be under way, and its window must then stay open.
    if (!IsLoading()) Close();
}

Routine LoadingScreen::FollowLoad() {
    for (float elapsed = 0; !operation_->IsDone(); elapsed += Time::RealDelta()) {
        const float target = Clamp01(operation_->Progress() / SceneLoad::kReady);
        if (!operation_->allowActivation) {
            // With the bar at 0.2, a target of 1 and 2 seconds elapsed, the fraction is 0.01 and
            // the bar moves to 0.208. The fraction grows with time, so later steps close more of
            // the gap.
            loadingSlider->SetValue(Lerp(loadingSlider->Value(), target, elapsed / kBarEasingSeconds));
        }
        // Filling the bar to 1 keeps this condition true on later frames, while the easing above
        // stops once activation is allowed, so the bar cannot slip back.
        if (loadingSlider->Value() >= kBarToActivate) {
            loadingSlider->SetValue(1);
            Starting();
        }
        co_await NextFrame();
    }
}

// Does nothing before the first load, when there is no operation to release.
void LoadingScreen::Starting() {
    if (operation_) operation_->allowActivation = true;
}

void LoadingScreen::ShowAtOnce(float progress) {
    object().SetActive(true);
    loadingSlider->SetValue(progress);
}

void LoadingScreen::Close() {
    if (animator && object().IsActive()) animator->SetTrigger("Close");
}

void LoadingScreen::DisableWindow() {
    object().SetActive(false);
    // The bar is put back while the window is hidden, so the next trip starts from 0.2 and not
    // from a full bar.
    loadingSlider->SetValue(kBarAtRest);
}

}  // namespace tide
