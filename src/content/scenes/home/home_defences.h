#pragma once

namespace tide {

class GamePlayController;

/// Where the waves come ashore, and the trap that lies in their way.
void PlaceRaiderLanding(GamePlayController& game);

}  // namespace tide
