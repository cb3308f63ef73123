#pragma once

namespace tide {

class GamePlayController;

/// When the saved records are read into the game.
enum class LoadChain {
    AtFirstStart,  ///< A trip's scene: it has nothing of its own to read, and reading would undo unsaved play.
    OnEveryLoad,   ///< The home island, whose land, tutorial and buildings are built anew each time.
};

/// Builds the persistent object with everything that outlives a scene: the hero, the camera, the managers and the
/// interface. Call it first in a scene's builder, so that the rest of the scene can refer to the controller.
///
/// When the controller already exists, this returns it; with `OnEveryLoad` it also adds the short-lived copy that
/// runs the load chain into the new scene.
GamePlayController& PlaceGameController(LoadChain chain = LoadChain::AtFirstStart);

}  // namespace tide
