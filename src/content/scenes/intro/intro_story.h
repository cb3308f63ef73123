#pragma once

#include <string>

#include "engine/scene/prefab.h"

namespace tide {

class LoadingScreen;
class SpaceShip;

/// Flies the ship and gives the intro its cues and captions. A tap anywhere ends it.
class IntroStory : public Component {
public:
    Ref<SpaceShip> ship;
    Ref<Object> captain;
    Prefab castaway;  ///< Comes up where the ship went down.

    /// Adds the letterbox and the loading window.
    void BuildScreen();

private:
    void OnStart() override;
    void OnFrame() override;

    Routine Tell();
    Routine BombingRun(std::string captionKey);
    Routine ShootDown();
    void Caption(const std::string& key);
    void Leave();

    Ref<Object> captions_;
    Ref<LoadingScreen> loading_;
    RoutineHandle telling_;
};

}  // namespace tide
