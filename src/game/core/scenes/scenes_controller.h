#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "game/core/data/enums.h"

namespace tide {

class GamePlayController;
class LoadingScreen;

/// The kind that a scene's name gives away; none for the boot, intro and workshop scenes.
std::optional<CurrentScene> KindOfScene(std::string_view sceneName);

/// Starts the trips between scenes.
class ScenesController : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    Ref<LoadingScreen> loadingScreen;

    void GoToWorld();
    void GoToDungeon();
    void GoToBattleShips();
    /// Also saves, and starts the cooldown for the kind of trip that is ending.
    void GoToBase();
    /// Loads the active scene again, at once and without the loading window.
    void SceneRestart();

private:
    void OpenWindow(CurrentScene destination);
};

}  // namespace tide
