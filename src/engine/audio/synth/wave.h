#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

/// The synthesiser. It runs in the build, which bakes every clip to a file, so the game itself only plays them.
namespace tide::synth {

inline constexpr int kSampleRate = 32'000;

constexpr size_t SampleCount(float seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

/// A frequency in hertz that slides evenly in pitch over the length of a sound, or stays put.
struct Glide {
    Glide(float steady) : from(steady), to(steady) {}
    Glide(float from, float to) : from(from), to(to) {}

    float At(float progress) const;

    float from;
    float to;
};

/// One channel of sound. Its operations change it in place and chain: `Noise(0.3f).LowPass({3000, 200}).Strike()`.
class Wave {
public:
    std::vector<float> samples;

    Wave() = default;
    explicit Wave(float seconds) : samples(SampleCount(seconds)) {}

    float Seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
    float Peak() const;
    /// In decibels below full scale, of the loudest stretch of `windowSeconds`. Like a phone's loudspeaker, it gives
    /// little weight to deep bass.
    float Loudness(float windowSeconds) const;

    /// The envelope of something hit: up in `attack` seconds, then dying away to nothing at the end.
    Wave& Strike(float attack = 0.002f);
    /// The envelope of something blown or bowed: in, level, and out; both in seconds.
    Wave& Swell(float attack, float release);
    /// Makes the level flutter `rate` times a second; `depth` is 0..1.
    Wave& Tremolo(Glide rate, float depth);

    /// `resonance` runs from 0.5 (dull) through 0.7 (flat) to 10 and beyond (whistling).
    Wave& LowPass(Glide cutoff, float resonance = 0.7f);
    Wave& HighPass(Glide cutoff, float resonance = 0.7f);
    Wave& BandPass(Glide center, float resonance = 2);

    Wave& Gain(float factor);
    /// Rounds the peaks off so that none passes `ceiling`; what is well below it is left alone.
    Wave& Limit(float ceiling);
    /// Distorts; 1 is barely, 10 is harshly.
    Wave& Drive(float amount);
    /// Plays faster or slower, as a tape would.
    Wave& Transpose(float semitones);
    /// Adds the sound of a room that rings for `seconds`; `wet` is its share.
    Wave& Reverb(float wet, float seconds);
    /// The room's answer alone. Another `room` number gives another pattern of echoes, as the other ear hears.
    Wave Echoes(float seconds, int room = 0) const;
    /// Drops the inaudible end.
    Wave& Trim();

    /// Adds `other` from `at` seconds on, growing to hold it.
    Wave& Add(const Wave& other, float gain = 1, float at = 0);
};

/// One ingredient of a sound.
struct Layer {
    Wave wave;
    float level = 1;  ///< What its peak is brought to, so that layers balance whatever made them.
    float at = 0;     ///< Seconds into the sound.
};

Wave Mix(std::initializer_list<Layer> layers);

float FromDecibels(float decibels);
/// The factor by which a frequency grows over that many semitones.
float PitchRatio(float semitones);

}  // namespace tide::synth
