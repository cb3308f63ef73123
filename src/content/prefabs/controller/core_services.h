#pragma once

namespace tide {

class GamePlayController;
class LocalizationManager;

/// The item database, the scrolls, and the game state, resources and inventory of a new game.
void AddRecords(GamePlayController& game);
void AddLocalization(GamePlayController& game);
/// The interface registry, and the tables of sprites and feedback sequences.
void AddSharedTables(GamePlayController& game);
void AddCameraRig(GamePlayController& game);
/// The scenes controller, with the scene of each level and the loading window.
void AddSceneTrips(GamePlayController& game);

/// For a scene that shows words before there is a controller. Makes none when there is one. Its words are ready at
/// once, for whatever is built after it.
LocalizationManager& PlaceLocalization();

}  // namespace tide
