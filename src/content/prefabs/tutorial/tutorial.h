#pragma once

namespace tide {

class GamePlayController;

/// The tutorial with its cast and its interface. Add it after the windows that it teaches.
void AddTutorial(GamePlayController& game);
/// Marks the places of its story on a freshly built home island.
void PlaceTutorialSpots(GamePlayController& game);

}  // namespace tide
