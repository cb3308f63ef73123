#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tide {

class GamePlayController;

/// Runs a raid: the island is cleared once all that was hostile when the player arrived is gone.
class EnemyIslandScript : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    std::vector<Ref<Object>> enemyObjects;  ///< Those of the two lists below that still exist.
    std::vector<Ref<Object>> destroyableObjects;
    std::vector<Ref<Object>> gameObjects;

    /// The enemies and fixtures that have yet to be beaten, hidden ones too.
    std::vector<Object*> TargetsLeft() const;

private:
    void OnStart() override;
    Routine WatchForClear();
};

}  // namespace tide
