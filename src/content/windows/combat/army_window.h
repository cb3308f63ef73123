#pragma once

namespace tide {

class GamePlayController;

/// The army post's window.
void AddArmyWindow(GamePlayController& game);

}  // namespace tide
