#pragma once

namespace tide {

class GamePlayController;

/// What the controller shows by itself: the boss's health, the attack cooldown, a broken item and a task's reward.
void AddControllerPanels(GamePlayController& game);

}  // namespace tide
