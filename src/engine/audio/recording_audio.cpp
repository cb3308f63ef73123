/*
 * Tallies plays by clip name and remembers the current loop, then hands each call on to the
 * speaker if there is one.
 */
#include "engine/audio/recording_audio.h"

namespace tide {

int RecordingAudio::TimesPlayed(std::string_view prefix) const {
    int total = 0;
    for (const auto& [name, count] : playCounts_) {
        // The empty default prefix matches every name, which gives the total of all plays.
        if (name.starts_with(prefix)) total += count;
    }
    return total;
}

void RecordingAudio::Preload(const AudioClip& clip) {
    if (speaker_) speaker_->Preload(clip);
}

void RecordingAudio::PlayOnce(SourceId source, const AudioClip& clip, float volume) {
    ++playCounts_[clip.name];
    if (speaker_) speaker_->PlayOnce(source, clip, volume);
}

void RecordingAudio::PlayLoop(SourceId source, const AudioClip& clip, float volume) {
    ++playCounts_[clip.name];
    // A new loop takes the place of the last one, whichever source started that; only the latest
    // owner can change or clear it.
    loop_ = {source, clip.name, volume};
    if (speaker_) speaker_->PlayLoop(source, clip, volume);
}

void RecordingAudio::SetVolume(SourceId source, float volume) {
    if (source == loop_.source) loop_.volume = volume;
    if (speaker_) speaker_->SetVolume(source, volume);
}

void RecordingAudio::Stop(SourceId source) {
    if (source == loop_.source) loop_ = {};
    if (speaker_) speaker_->Stop(source);
}

}  // namespace tide
