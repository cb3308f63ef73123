#pragma once

#include <string_view>

#include "game/core/sound/sound_clips.h"

namespace tide {

class GamePlayController;
class Object;
class SoundManager;

/// All the variants of a sound in the catalogue.
AudioClips SoundVariants(std::string_view name);

/// The sound manager, with its audio sources and a clip for every event. The settings window gives it its toggles.
void AddSound(GamePlayController& game);
/// The same for a scene that has no game controller.
SoundManager& AddSoundManager(Object& parent);

}  // namespace tide
