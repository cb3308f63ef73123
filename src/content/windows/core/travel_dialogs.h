#pragma once

namespace tide {

class GamePlayController;

/// The three travel dialogs with their cooldown timer, and the no-network panel. Needs the scenes controller.
void AddTravelDialogs(GamePlayController& game);

}  // namespace tide
