#pragma once

namespace tide {

class GamePlayController;

/// The language picker and the two sound switches, and the button that opens them. Needs the sound manager.
void AddSettingsWindow(GamePlayController& game);

}  // namespace tide
