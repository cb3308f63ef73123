#include "engine/audio/recording_audio.h"

namespace tide {

int RecordingAudio::TimesPlayed(std::string_view prefix) const {
    int total = 0;
    for (const auto& [name, count] : playCounts_) {
        if (name.starts_with(prefix)) total += count;
    }
    return total;
}

void RecordingAudio::PlayOnce(SourceId, const AudioClip& clip, float) {
    ++playCounts_[clip.name];
}

void RecordingAudio::PlayLoop(SourceId source, const AudioClip& clip, float volume) {
    ++playCounts_[clip.name];
    loop_ = {source, clip.name, volume};
}

void RecordingAudio::SetVolume(SourceId source, float volume) {
    if (source == loop_.source) loop_.volume = volume;
}

void RecordingAudio::Stop(SourceId source) {
    if (source == loop_.source) loop_ = {};
}

}  // namespace tide
