#pragma once

#include <string>

namespace tide {

class EnemyIslandScript;
class GamePlayController;

/// The tally of a raid, the two summaries and the attack panel. Needs the travel dialogs.
void AddRaidWindows(GamePlayController& game);

/// What comes and goes with an island: the count of targets on the display, and the island-cleared panel.
void AddRaidDisplay(GamePlayController& game, EnemyIslandScript& raid);

/// The name of a place, which shows for a moment on arrival.
void AnnouncePlace(const std::string& nameKey, const std::string& hintKey);

}  // namespace tide
