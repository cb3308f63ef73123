#pragma once

namespace tide {

class GamePlayController;

/// The fleet, which starts empty, with the harbor's windows and the display of a sea battle.
void AddFleet(GamePlayController& game);

}  // namespace tide
