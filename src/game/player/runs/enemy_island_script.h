#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tide {

class GamePlayController;

/// Runs a raid: the island is cleared once all that was hostile when the player arrived has fallen.
///
/// The run is decided once: by the fall of its last target while the hero stands, or by the hero's fall.
class EnemyIslandScript : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    std::vector<Ref<Object>> enemyObjects;  ///< Those of the two lists below that still stand.
    std::vector<Ref<Object>> destroyableObjects;
    std::vector<Ref<Object>> gameObjects;

    /// The enemies and fixtures that have yet to be beaten, hidden ones too.
    std::vector<Object*> TargetsLeft() const;
    /// How many there were when the player arrived.
    int TargetCount() const { return targetCount_; }
    bool IsCleared() const { return cleared_; }

private:
    void OnStart() override;
    Routine WatchForClear();

    int targetCount_ = 0;
    bool cleared_ = false;
};

}  // namespace tide
