#pragma once

#include "engine/scene/component.h"
#include "game/core/sound/sound_clips.h"

namespace tide {

class AudioSource;

/// A sound that belongs to a place: it fades with the hero's distance, and obeys the sound switch.
class NearbySound : public Component {
public:
    AudioClips clips;
    Ref<AudioSource> source;
    float range = 11;  ///< The distance at which nothing more is heard.

    /// Plays any one of the clips.
    void Play();
};

}  // namespace tide
