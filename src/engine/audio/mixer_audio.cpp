#include "engine/audio/mixer_audio.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/recording_audio.h"
#include "engine/audio/synth/wave.h"
#include "engine/core/log.h"
#include "engine/math/math.h"

namespace tide {
namespace {

constexpr int kChannelCount = 24;
constexpr int kBufferFrames = 1024;
/// Copies of a clip that start closer together than this would only add up to one distorted bang.
constexpr Uint64 kRepeatMilliseconds = 45;

int MixerVolume(float volume) {
    return RoundToInt(volume * MIX_MAX_VOLUME);
}

/// Discards what is printed as an error while it lives.
class HushedTerminal {
public:
    HushedTerminal() {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (terminal_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    HushedTerminal(const HushedTerminal&) = delete;
    HushedTerminal& operator=(const HushedTerminal&) = delete;

    ~HushedTerminal() {
        dup2(terminal_, STDERR_FILENO);
        close(terminal_);
    }

private:
    int terminal_ = dup(STDERR_FILENO);
};

bool OpenOutput(const char* driver) {
    // The system's sound libraries complain at length about every device that they do not find.
    const HushedTerminal hushed;
    // The environment's choice still comes first.
    if (driver) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    const int initialised = SDL_InitSubSystem(SDL_INIT_AUDIO);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (initialised != 0) return false;
    // No change of format is allowed, so that clips load as they are and the output does any converting.
    return Mix_OpenAudioDevice(synth::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
}

class MixerAudio final : public AudioDevice {
public:
    explicit MixerAudio(std::filesystem::path clipFolder) : clipFolder_(std::move(clipFolder)) {
        Mix_AllocateChannels(kChannelCount);
    }

    ~MixerAudio() override {
        stream_.reset();
        effects_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Preload(const AudioClip& clip) override { Load(clip); }

    void PlayOnce(SourceId source, const AudioClip& clip, float volume) override {
        Effect& effect = Load(clip);
        const Uint64 now = SDL_GetTicks64();
        if (!effect.chunk || now < effect.playableAt) return;
        effect.playableAt = now + kRepeatMilliseconds;

        const int free = Mix_GroupAvailable(-1);
        const int channel = free >= 0 ? free : std::max(Mix_GroupOldest(-1), 0);
        channelSources_[channel] = source;
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, effect.chunk.get(), 0);
    }

    void PlayLoop(SourceId source, const AudioClip& clip, float volume) override {
        stream_.reset(Mix_LoadMUS(FileOf(clip).c_str()));
        if (!stream_) return ReportMissing(clip);
        streamSource_ = source;
        Mix_VolumeMusic(MixerVolume(volume));
        Mix_PlayMusic(stream_.get(), -1);
    }

    void SetVolume(SourceId source, float volume) override {
        if (source == streamSource_) Mix_VolumeMusic(MixerVolume(volume));
        for (int channel = 0; channel < kChannelCount; ++channel) {
            if (channelSources_[channel] == source) Mix_Volume(channel, MixerVolume(volume));
        }
    }

    void Stop(SourceId source) override {
        if (source == streamSource_) stream_.reset();
        for (int channel = 0; channel < kChannelCount; ++channel) {
            if (channelSources_[channel] == source) Mix_HaltChannel(channel);
        }
    }

private:
    struct Effect {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
        Uint64 playableAt = 0;
    };

    /// A clip is a small file at the mixer's own rate, but a few read in one frame would still make it late.
    Effect& Load(const AudioClip& clip) {
        const auto [entry, isNew] = effects_.try_emplace(clip.name);
        Effect& effect = entry->second;
        if (isNew) effect.chunk.reset(Mix_LoadWAV(FileOf(clip).c_str()));
        if (isNew && !effect.chunk) ReportMissing(clip);
        return effect;
    }

    std::string FileOf(const AudioClip& clip) const { return (clipFolder_ / (clip.name + ".wav")).string(); }

    static void ReportMissing(const AudioClip& clip) { Log::Error("Cannot play {}: {}", clip.name, Mix_GetError()); }

    std::filesystem::path clipFolder_;
    std::unordered_map<std::string, Effect> effects_;
    std::array<SourceId, kChannelCount> channelSources_{};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream_{nullptr, Mix_FreeMusic};
    SourceId streamSource_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenMixerAudio(std::filesystem::path clipFolder, const char* driver) {
    if (OpenOutput(driver)) return std::make_unique<MixerAudio>(std::move(clipFolder));
    Log::Warning("No sound: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<RecordingAudio>();
}

}  // namespace tide
