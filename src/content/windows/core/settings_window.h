#pragma once

namespace tide {

class GamePlayController;

/// The language picker and the two sound switches, registered as "SettingsWindow". Needs the sound manager.
void AddSettingsWindow(GamePlayController& game);

}  // namespace tide
