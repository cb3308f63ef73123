/*
 * Shapes, filters, measures and mixes waves. Envelopes, filters and `Drive` share `Reshape`, which
 * visits the samples in order; the filters and `Tremolo` rely on that order, because they carry
 * state from one sample to the next. A glide is read by progress along the wave, so the wave's
 * length at the time of the call sets how fast it sweeps. `Reverb` mixes in what `Echoes` builds
 * as a separate wave, from parallel repeats that are then smeared.
 */
#include "engine/audio/synth/wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tide::synth {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
/// Added inside feedback loops, so that a dying signal never reaches the very slow denormal numbers.
constexpr float kFloor = 1e-15f;

/// Replaces each sample with `change(sample, progress)`, the progress running from 0 to 1.
Wave& Reshape(Wave& wave, auto change) {
    // Dividing by one less than the count puts the last sample at 1: three samples get 0, 0.5 and
    // 1. The lower bound covers waves of one sample or none.
    const float step = 1 / std::max(static_cast<float>(wave.samples.size()) - 1, 1.0f);
    for (size_t index = 0; index < wave.samples.size(); ++index) {
        wave.samples[index] = change(wave.samples[index], static_cast<float>(index) * step);
    }
    return wave;
}

enum class Band { Low, Middle, High };

/// A state-variable filter, which stays stable while its frequency moves.
Wave& Filter(Wave& wave, Band kept, Glide frequency, float resonance) {
    // The tangent makes the digital filter turn at the frequency asked for. It has no bound at
    // half the sample rate, hence the cap at 0.48 of it.
    const auto warp = [](float hertz) { return std::tan(kHalfTurn * std::min(hertz / kSampleRate, 0.48f)); };
    const float damping = 1 / resonance;
    float gain = warp(frequency.from), middleState = 0, lowState = 0;
    return Reshape(wave, [&](float sample, float progress) {
        // A steady frequency keeps the gain worked out above, which saves a power and a tangent
        // for each sample.
        if (frequency.from != frequency.to) gain = warp(frequency.At(progress));
        // `high` depends on the `middle` and `low` of this same sample, which depend on it in
        // turn; this is that loop solved for `high`, so no feedback arrives a sample late.
        const float high =
            (sample + kFloor - (damping + gain) * middleState - lowState) / (1 + gain * (gain + damping));
        const float middle = gain * high + middleState;
        const float low = gain * middle + lowState;
        middleState = gain * high + middle;
        lowState = gain * middle + low;
        // The band's gain at its centre equals the resonance; multiplying by the damping brings it
        // back to 1.
        return kept == Band::Low ? low : kept == Band::High ? high : middle * damping;
    });
}

/// Adds to `output` an echo that repeats every `delay` samples, duller each time, and is gone after `seconds`.
void AddRepeats(const Wave& input, Wave& output, size_t delay, float seconds) {
    constexpr float kBrightness = 0.6f;
    // Sets the loss per pass so that the echo is down 60 dB after `seconds`: a delay of 800
    // samples passes 40 times in one second, so each pass loses 1.5 dB.
    const float feedback = FromDecibels(-60 * static_cast<float>(delay) / (seconds * kSampleRate));
    std::vector<float> line(delay);
    float dulled = 0;
    for (size_t index = 0, slot = 0; index < output.samples.size(); ++index, slot = slot + 1 < delay ? slot + 1 : 0) {
        // The slot still holds what was stored `delay` samples ago, so it must be read before it
        // is refilled below. `input` must be at least as long as `output`.
        output.samples[index] += line[slot];
        dulled += (line[slot] - dulled) * kBrightness;
        line[slot] = input.samples[index] + dulled * feedback + kFloor;
    }
}

/// Smears echoes into each other without colouring them.
void Diffuse(Wave& wave, size_t delay) {
    constexpr float kShare = 0.6f;
    std::vector<float> line(delay);
    size_t slot = 0;
    for (float& sample : wave.samples) {
        const float delayed = line[slot];
        line[slot] = sample + delayed * kShare;
        // Uses the value just stored, not the old one; this is what keeps all frequencies equally
        // loud while their timing is spread.
        sample = delayed - line[slot] * kShare;
        slot = slot + 1 < delay ? slot + 1 : 0;
    }
}

}  // namespace

float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float PitchRatio(float semitones) {
    return std::exp2(semitones / 12);
}

float Glide::At(float progress) const {
    // Equal steps of progress are equal musical intervals: halfway from 200 to 800 is 400, an
    // octave from both.
    return from == to ? from : from * std::pow(to / from, progress);
}

float Wave::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Wave::Loudness(float windowSeconds) const {
    constexpr float kLowestHeard = 120;
    // Filters a copy, so measuring leaves the wave as it was.
    const std::vector<float> heard = std::move(Wave(*this).HighPass(kLowestHeard, 0.5f).samples);
    const size_t window = SampleCount(windowSeconds);
    // The tiny starting value keeps the logarithm finite for silence.
    double energy = 0, most = 1e-12;
    for (size_t index = 0; index < heard.size(); ++index) {
        energy += heard[index] * heard[index];
        // Drops the sample that leaves the window, so `energy` covers the latest window without
        // being summed afresh.
        if (index >= window) energy -= heard[index - window] * heard[index - window];
        most = std::max(most, energy);
    }
    // Divides by the full window even if the wave is shorter, so a steady sound that fills half of
    // it measures 3 dB lower.
    return static_cast<float>(10 * std::log10(most / static_cast<double>(window)));
}

Wave& Wave::Strike(float attack) {
    const float rise = attack / Seconds();
    return Reshape(*this, [rise](float sample, float progress) {
        if (progress < rise) return sample * progress / rise;
        const float fall = (progress - rise) / (1 - rise);
        // The exponential alone would stop at about 3% of the level; the last factor takes it to
        // exactly 0.
        return sample * std::exp(-3.5f * fall) * (1 - fall);
    });
}

Wave& Wave::Swell(float attack, float release) {
    const float seconds = Seconds();
    return Reshape(*this, [=](float sample, float progress) {
        // Takes the lower of the two ramps, so in a sound shorter than `attack` plus `release`
        // they cross before reaching full level.
        const float level = std::clamp(std::min(progress / attack, (1 - progress) / release) * seconds, 0.0f, 1.0f);
        return sample * level * level * (3 - 2 * level);
    });
}

Wave& Wave::Tremolo(Glide rate, float depth) {
    float phase = 0;
    return Reshape(*this, [&](float sample, float progress) {
        // Summing the phase, rather than multiplying time by rate, keeps the flutter smooth while
        // the rate slides.
        phase += rate.At(progress) / kSampleRate;
        return sample * (1 - depth * (1 - std::cos(2 * kHalfTurn * phase)) / 2);
    });
}

Wave& Wave::LowPass(Glide cutoff, float resonance) {
    return Filter(*this, Band::Low, cutoff, resonance);
}

Wave& Wave::HighPass(Glide cutoff, float resonance) {
    return Filter(*this, Band::High, cutoff, resonance);
}

Wave& Wave::BandPass(Glide center, float resonance) {
    return Filter(*this, Band::Middle, center, resonance);
}

Wave& Wave::Gain(float factor) {
    for (float& sample : samples) sample *= factor;
    return *this;
}

Wave& Wave::Limit(float ceiling) {
    // Samples up to 60% of the ceiling pass unchanged, and the excess is squeezed into the rest:
    // with a ceiling of 1, a sample of 1 becomes 0.6 + 0.4 * tanh(1), about 0.9.
    const float knee = ceiling * 0.6f, room = ceiling - knee;
    for (float& sample : samples) {
        const float excess = std::abs(sample) - knee;
        if (excess > 0) sample = std::copysign(knee + room * std::tanh(excess / room), sample);
    }
    return *this;
}

Wave& Wave::Drive(float amount) {
    // The peak is measured once, before any sample changes, so the loudest sample ends at
    // tanh(`amount`): about 0.76 for 1.
    return Reshape(*this, [gain = amount / Peak()](float sample, float) { return std::tanh(sample * gain); });
}

Wave& Wave::Transpose(float semitones) {
    const double speed = PitchRatio(semitones);
    std::vector<float> result;
    // Twelve semitones up gives a speed of 2, and so half the length. It stops while there is
    // still a next sample to blend with.
    for (double place = 0; place + 1 < static_cast<double>(samples.size()); place += speed) {
        const auto index = static_cast<size_t>(place);
        result.push_back(std::lerp(samples[index], samples[index + 1], static_cast<float>(place - std::floor(place))));
    }
    samples = std::move(result);
    return *this;
}

Wave Wave::Echoes(float seconds, int room) const {
    // Primes, so that no two echoes keep falling together.
    constexpr size_t kRepeatDelays[] = {809, 863, 929, 983, 1033, 1087, 1129, 1181};
    constexpr size_t kDiffusionDelays[] = {401, 317, 241, 163};
    const auto offset = static_cast<size_t>(room) * 18;

    Wave input = *this;
    // Lengthened before the repeats run, because they go no further than the output's length and
    // would otherwise have no time to ring out.
    input.samples.resize(samples.size() + SampleCount(seconds));
    input.HighPass(200).Gain(1.0f / 6);  // Bass would only muddy the room.

    Wave output;
    output.samples.resize(input.samples.size());
    // The repeats run side by side, each reading the same input and adding to the output; the
    // diffusers run in series, each reworking the result of the last.
    for (const size_t delay : kRepeatDelays) AddRepeats(input, output, delay + offset, seconds);
    for (const size_t delay : kDiffusionDelays) Diffuse(output, delay + offset);
    return output;
}

Wave& Wave::Reverb(float wet, float seconds) {
    return Add(Echoes(seconds), wet);
}

Wave& Wave::Trim() {
    // About 0.16% of the peak. For a silent wave this is 0, which nothing falls below, so its
    // length is kept.
    const float audible = Peak() * FromDecibels(-56);
    while (!samples.empty() && std::abs(samples.back()) < audible) samples.pop_back();
    return *this;
}

Wave& Wave::Add(const Wave& other, float gain, float at) {
    const size_t start = SampleCount(at);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t index = 0; index < other.samples.size(); ++index) samples[start + index] += other.samples[index] * gain;
    return *this;
}

Wave Mix(std::initializer_list<Layer> layers) {
    Wave mix;
    // A layer that peaks at 0.25 with a level of 1 is raised fourfold. Layers that overlap can
    // still add up to more than their levels.
    for (const Layer& layer : layers) mix.Add(layer.wave, layer.level / layer.wave.Peak(), layer.at);
    return mix;
}

}  // namespace tide::synth
