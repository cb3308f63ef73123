#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_device.h"

namespace tide {

/// The headless form of the loudspeaker: it keeps count of what would have been heard, and makes no sound unless it
/// is given a device to pass everything on to.
class RecordingAudio final : public AudioDevice {
public:
    /// From now on, what is played also goes to `speaker`.
    void PassOnTo(std::unique_ptr<AudioDevice> speaker) { speaker_ = std::move(speaker); }

    /// Counts every clip whose name begins with `prefix`, so "footStep" covers all the variants of that sound.
    int TimesPlayed(std::string_view prefix = {}) const;
    /// Empty when nothing loops.
    const std::string& LoopName() const { return loop_.name; }
    float LoopVolume() const { return loop_.volume; }

    void Preload(const AudioClip& clip) override;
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
    std::unique_ptr<AudioDevice> speaker_;
};

}  // namespace tide
