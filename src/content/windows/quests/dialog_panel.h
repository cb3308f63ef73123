#pragma once

namespace tide {

class GamePlayController;

/// The speech bubbles of the story, each with its speaker's portrait.
void AddDialogPanel(GamePlayController& game);

}  // namespace tide
