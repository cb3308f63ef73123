#pragma once

namespace tide {

class GamePlayController;

/// The hero as a child of the controller, with his statistics, perk tree and experience. Needs the joystick.
void AddHero(GamePlayController& game);

}  // namespace tide
