/*
 * Turns a component's requests into calls on the platform's audio device, which tells sources
 * apart by `Id()`; each volume sent is the one after muting.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/math/math.h"
#include "engine/platform/platform.h"

namespace tide {
namespace {

AudioDevice& Device() {
    return Platform::Current().GetAudio();
}

}  // namespace

void AudioSource::Play() {
    Stop();
    if (!loop) return PlayOneShot(clip);
    // Unlike a one-shot, a loop starts even at volume 0, so that unmuting it later brings it up.
    if (clip && IsLive()) Device().PlayLoop(Id(), clip, HeardVolume());
}

void AudioSource::PlayOneShot(const AudioClip& sound) {
    if (sound && IsLive() && HeardVolume() > 0) Device().PlayOnce(Id(), sound, HeardVolume());
}

void AudioSource::Stop() {
    Device().Stop(Id());
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    Device().SetVolume(Id(), HeardVolume());
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    Device().SetVolume(Id(), HeardVolume());
}

}  // namespace tide
