#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace tide {

/// The platform's loudspeaker. Sounds are grouped by the source that started them. Volumes are 0..1.
class AudioDevice {
public:
    using SourceId = std::uint64_t;

    virtual ~AudioDevice() = default;

    /// Reads a short clip ahead of its first play, so that the play need not wait for it.
    virtual void Preload(const AudioClip& clip) = 0;
    /// Plays a short clip over whatever else is playing.
    virtual void PlayOnce(SourceId source, const AudioClip& clip, float volume) = 0;
    /// Streams a long clip over and over. There is one stream, so this ends any other source's loop.
    virtual void PlayLoop(SourceId source, const AudioClip& clip, float volume) = 0;
    virtual void SetVolume(SourceId source, float volume) = 0;
    virtual void Stop(SourceId source) = 0;
};

}  // namespace tide
