#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tide {

/// Plays clips, equally loud wherever its object is. It falls silent when it is disabled.
class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;  ///< For music: only one source can loop at a time.

    /// Plays `clip` from its start, in place of whatever this source was playing.
    void Play();
    /// Plays `sound` once, over whatever is playing. An empty clip plays nothing.
    void PlayOneShot(const AudioClip& sound);
    void Stop();

    float Volume() const { return volume_; }
    /// 0..1; it applies to what is already playing too.
    void SetVolume(float volume);
    bool IsMuted() const { return muted_; }
    /// A muted loop runs on unheard.
    void SetMuted(bool muted);

private:
    void OnDisable() override { Stop(); }
    float HeardVolume() const { return muted_ ? 0 : volume_; }

    float volume_ = 1;
    bool muted_ = false;
};

}  // namespace tide
