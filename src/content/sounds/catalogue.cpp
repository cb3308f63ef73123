#include "content/sounds/catalogue.h"

#include <algorithm>

namespace tide::synth {
namespace {

/// About as long as the ear takes to judge how loud something is.
constexpr float kHearingSeconds = 0.15f;
constexpr float kMusicDecibels = -24;
/// Peaks stay this far below full scale, so that a few sounds and the music can add up without clipping.
constexpr float kEffectCeiling = 0.55f;
constexpr float kMusicCeiling = 0.6f;

template <class T>
std::vector<T> Join(std::initializer_list<std::vector<T>> lists) {
    std::vector<T> all;
    for (const std::vector<T>& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

}  // namespace

std::vector<AudioClip> Effect::Clips() const {
    if (semitones.empty()) return {{std::string(name)}};
    std::vector<AudioClip> clips;
    for (size_t number = 1; number <= semitones.size(); ++number)
        clips.push_back({std::string(name) + std::to_string(number)});
    return clips;
}

Wave Effect::Render(size_t variant) const {
    Wave wave = make();
    if (!semitones.empty()) wave.Transpose(semitones[variant]);
    wave.HighPass(35).Trim().Swell(0.0005f, 0.005f);
    return wave.Gain(FromDecibels(static_cast<float>(level) - wave.Loudness(kHearingSeconds))).Limit(kEffectCeiling);
}

Stereo Tune::Render() const {
    Stereo music = Perform(score);
    const float seconds = music.left.Seconds();
    const float gain =
        FromDecibels(kMusicDecibels - (music.left.Loudness(seconds) + music.right.Loudness(seconds)) / 2);
    music.left.Gain(gain).Limit(kMusicCeiling);
    music.right.Gain(gain).Limit(kMusicCeiling);
    return music;
}

std::vector<Effect> AllEffects() {
    return Join({IslandEffects(), BattleEffects(), InterfaceEffects()});
}

std::vector<Tune> AllTunes() {
    return Join({HomeTunes(), AdventureTunes()});
}

}  // namespace tide::synth
