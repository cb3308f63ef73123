/*
 * Generates raw waves: oscillators whose pitch can slide, two kinds of seeded noise, and sums of
 * decaying sines. `Tone` carries a phase from sample to sample, counted in turns from 0 to 1.
 * `Ring` and `Pluck` add their partials into one wave, then smooth both of its ends. The noise
 * seeds depend only on the wave's length, so equal arguments give equal noise.
 */
#include "engine/audio/synth/sources.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

namespace tide::synth {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// Numbers in -1..1. The standard fixes this engine's sequence, though not that of its distributions.
class Hiss {
public:
    explicit Hiss(size_t seed) : engine_(static_cast<std::mt19937::result_type>(seed)) {}

    // Keeps the top 24 bits, which a float holds exactly: 0 gives -1, and the largest value lands
    // just below 1.
    float Next() { return static_cast<float>(engine_() >> 8) / (1 << 23) - 1; }

private:
    std::mt19937 engine_;
};

/// A saw wave with its jump smoothed over two samples; a bare jump would fold back as harsh, unrelated pitches.
float SmoothSaw(float phase, float step) {
    const float ramp = 2 * phase - 1;
    // The ramp starts at -1 and the correction at +1, so the wave begins at 0; the mirrored
    // correction brings it back to 0 as the phase nears 1.
    if (phase < step) return ramp + std::pow(1 - phase / step, 2.0f);
    if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2.0f);
    return ramp;
}

float Oscillate(Shape shape, float phase, float step) {
    switch (shape) {
        case Shape::Sine: return std::sin(kTurn * phase);
        case Shape::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        // Two saws half a turn apart cancel each other's ramps and leave the jumps: a quarter of
        // the way in, -0.5 - 0.5 = -1. The shift goes up or down to keep the phase within 0..1.
        case Shape::Square: return SmoothSaw(phase, step) - SmoothSaw(phase + (phase < 0.5f ? 0.5f : -0.5f), step);
        case Shape::Saw: return SmoothSaw(phase, step);
    }
    return 0;
}

/// Adds a sine that has all but died away after `life` of the wave's length, by the recurrence of a damped spring.
void AddPartial(Wave& wave, float pitch, Partial partial) {
    const double angle = kTurn * pitch * partial.ratio / kSampleRate;
    // Leaves out partials above 14.4 kHz; past 16 kHz, half the sample rate, they would fold back
    // as wrong pitches.
    if (angle > kTurn * 0.45) return;
    const double lifeSamples = partial.life * static_cast<double>(wave.samples.size());
    // The level falls to e^-4.5, about 1%, after `lifeSamples`. The loop stops at twice that, at
    // about 0.01%, to save work.
    const double decay = std::exp(-4.5 / lifeSamples), pull = 2 * decay * std::cos(angle);
    const size_t audible = std::min(wave.samples.size(), static_cast<size_t>(2 * lifeSamples));
    // These are samples 0 and 1 of the sine. Sample 0 is zero, so the loop starts at 1, and each
    // later value follows from the two before it without another call to `sin`.
    double previous = 0, current = partial.level * std::sin(angle);
    for (size_t index = 1; index < audible; ++index) {
        wave.samples[index] += static_cast<float>(current);
        previous = std::exchange(current, pull * current - decay * decay * previous);
    }
}

}  // namespace

Wave Tone(Shape shape, Glide pitch, float seconds, Vibrato vibrato) {
    Wave wave(seconds);
    float phase = 0;
    for (size_t index = 0; index < wave.samples.size(); ++index) {
        const float time = static_cast<float>(index) / kSampleRate;
        float step = pitch.At(time / seconds) / kSampleRate;
        if (vibrato.semitones > 0) step *= PitchRatio(vibrato.semitones * std::sin(kTurn * vibrato.rate * time));
        wave.samples[index] = Oscillate(shape, phase, step);
        phase += step;
        // Wrapping keeps the phase in the range that `SmoothSaw` expects, and keeps a long tone
        // from losing precision.
        phase -= std::floor(phase);
    }
    return wave;
}

Wave Noise(float seconds) {
    Wave wave(seconds);
    Hiss hiss(wave.samples.size());
    for (float& sample : wave.samples) sample = hiss.Next();
    return wave;
}

Wave Crackle(float seconds, float ticksPerSecond) {
    constexpr float kTickDecay = 0.985f;
    Wave wave(seconds);
    // One more than the seed `Noise` uses, so that the two differ at equal length.
    Hiss hiss(wave.samples.size() + 1);
    float level = 1;
    for (float& sample : wave.samples) {
        // The size of a random number is spread evenly over 0..1, so 320 ticks a second means a 1%
        // chance at each sample. Each tick then halves in about 46 samples.
        if (std::abs(hiss.Next()) < ticksPerSecond / kSampleRate) level = std::abs(hiss.Next());
        sample = hiss.Next() * (level *= kTickDecay);
    }
    return wave;
}

Wave Ring(float pitch, float seconds, std::initializer_list<Partial> partials) {
    Wave wave(seconds);
    for (const Partial& partial : partials) AddPartial(wave, pitch, partial);
    // The fade over the last quarter brings partials that still ring down to zero, so the sound
    // does not end in a click.
    return wave.Swell(0.001f, seconds / 4);
}

Wave Pluck(float pitch, float seconds, int brightness) {
    constexpr float kPluckedAt = 0.18f;  ///< Along the string; overtones with a node there stay quiet.
    Wave wave(seconds);
    for (float overtone = 1; overtone <= static_cast<float>(brightness); ++overtone) {
        const float level = std::sin(kTurn / 2 * overtone * kPluckedAt) / std::pow(overtone, 1.4f);
        // Higher overtones die sooner: the fourth lasts 4^-0.7, about 38% of the length. The first
        // is the pitch itself, so a brightness of 1 is a plain sine.
        AddPartial(wave, pitch, {overtone, level, 1 / std::pow(overtone, 0.7f)});
    }
    return wave.Swell(0.003f, seconds / 4);
}

}  // namespace tide::synth
