#pragma once

namespace tide {

class GamePlayController;

/// The sound manager, with its audio sources and a clip for every event. The settings window gives it its toggles.
void AddSound(GamePlayController& game);

}  // namespace tide
