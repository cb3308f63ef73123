#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth/score.h"

namespace tide::synth {

/// How loud a sound is made, in decibels below full scale. The more often it is heard, the softer it should be.
enum class Level { Faint = -33, Soft = -26, Clear = -22, Loud = -18 };

/// The recipe for a sound, or for a set of its variants.
struct Effect {
    std::string_view name;
    Wave (*make)();
    Level level = Level::Clear;
    /// One clip for each, shifted by that much and numbered from 1: "footStep1". Without any, one clip of the bare
    /// name.
    std::vector<float> semitones;

    std::vector<AudioClip> Clips() const;
    Wave Render(size_t variant) const;
};

struct Tune {
    std::string_view name;
    Score score;

    /// As loud as every other tune.
    Stereo Render() const;
};

/// The usual variants of a sound that is heard often.
inline const std::vector<float> kThreeTakes = {0, -1.3f, 1.4f};

std::vector<Effect> IslandEffects();
std::vector<Effect> BattleEffects();
std::vector<Effect> InterfaceEffects();
std::vector<Effect> AllEffects();

std::vector<Tune> HomeTunes();
std::vector<Tune> AdventureTunes();
std::vector<Tune> AllTunes();

}  // namespace tide::synth
