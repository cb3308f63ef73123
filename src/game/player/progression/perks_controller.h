#pragma once

#include "engine/scene/prefab.h"

namespace tide {

class GamePlayController;
class Player;

/// Runs the perks that act over time. The player starts these routines on himself.
class PerksController : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    bool lastStand = false;  ///< Running, or cooling down.
    bool enduringSpirit = false;
    Prefab lifeLeechPrefab;

    /// Raises the player's defence for a while.
    Routine LastStand();
    /// Draws `value` health out of the closest enemy.
    Routine LifeLeech(int value);
    /// Heals a point a second until the player is whole.
    Routine EnduringSpirit();
    /// For when the player is put away, which ends his routines wherever they are.
    void ForgetEffects();
};

}  // namespace tide
