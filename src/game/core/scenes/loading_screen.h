#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/core/data/enums.h"

namespace tide {

class Animator;
class GamePlayController;
class SceneLoad;
class Slider;

/// The loading window: it loads the scene for a kind of trip behind a progress bar, and stays up until it is closed.
class LoadingScreen : public Component {
public:
    Ref<Slider> loadingSlider;
    /// What to load next. A window that starts as `LoadingScreen` boots the game by itself: the intro on a first
    /// launch, and the home island after it or on any later launch.
    CurrentScene sceneType = CurrentScene::Base;
    Ref<Animator> animator;
    Ref<GamePlayController> gamePlayController;

    /// The window must be active. When there is no scene for the current level, it closes again.
    void StartLoadingToWorld();
    bool IsLoading() const { return loading_.IsRunning(); }
    /// Lets the running load finish without waiting for the bar.
    void Starting();

    /// Shows the window without its opening animation.
    void ShowAtOnce(float progress);
    /// Plays the closing animation, which ends in `DisableWindow`.
    void Close();
    void DisableWindow();

private:
    void OnStart() override;
    std::string GetScenePath() const;
    void CallOffTrip();
    Routine FollowLoad();

    std::shared_ptr<SceneLoad> operation_;
    RoutineHandle loading_;
};

}  // namespace tide
