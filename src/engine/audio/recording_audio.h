#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_device.h"

namespace tide {

/// The headless form of the loudspeaker: it makes no sound, and keeps count of what would have been heard.
class RecordingAudio final : public AudioDevice {
public:
    /// Counts every clip whose name begins with `prefix`, so "footStep" covers all the variants of that sound.
    int TimesPlayed(std::string_view prefix = {}) const;
    /// Empty when nothing loops.
    const std::string& LoopName() const { return loop_.name; }
    float LoopVolume() const { return loop_.volume; }

    void PlayOnce(SourceId source, const AudioClip& clip, float volume) override;
    void PlayLoop(SourceId source, const AudioClip& clip, float volume) override;
    void SetVolume(SourceId source, float volume) override;
    void Stop(SourceId source) override;

private:
    struct Loop {
        SourceId source = 0;
        std::string name;
        float volume = 0;
    };

    std::map<std::string, int> playCounts_;
    Loop loop_;
};

}  // namespace tide
