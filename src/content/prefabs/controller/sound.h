#pragma once

namespace tide {

class GamePlayController;
class Object;
class SoundManager;

/// The sound manager, with its audio sources and a clip for every event. The settings window gives it its toggles.
void AddSound(GamePlayController& game);
/// The same for a scene that has no game controller.
SoundManager& AddSoundManager(Object& parent);

}  // namespace tide
