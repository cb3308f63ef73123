#pragma once

namespace tide {

class GamePlayController;

/// Builds the persistent object with everything that outlives a scene: the hero, the camera, the managers and the
/// interface. Call it first in a scene's builder, so that the rest of the scene can refer to the controller.
///
/// When the controller already exists, this adds only the short-lived copy that runs the load chain into the new scene.
GamePlayController& PlaceGameController();

}  // namespace tide
