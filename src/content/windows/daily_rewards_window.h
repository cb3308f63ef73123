#pragma once

namespace tide {

class GamePlayController;

/// The calendar, and the button that opens it on the home island.
void AddDailyRewards(GamePlayController& game);

}  // namespace tide
