#pragma once

#include <initializer_list>

#include "engine/audio/synth/wave.h"

// Raw sounds, each the same on every run. Those that do not die away by themselves need an envelope.

namespace tide::synth {

/// From the softest to the brightest.
enum class Shape { Sine, Triangle, Square, Saw };

struct Vibrato {
    float semitones = 0;
    float rate = 5.5f;  ///< Wobbles a second.
};

Wave Tone(Shape shape, Glide pitch, float seconds, Vibrato vibrato = {});

Wave Noise(float seconds);

/// Scattered ticks, as of splinters, gravel or fire; filter them to give them a material.
Wave Crackle(float seconds, float ticksPerSecond);

/// One of the ways in which a struck body rings.
struct Partial {
    float ratio;  ///< To the body's pitch.
    float level;
    float life = 1;  ///< The share of the sound's length that it lasts.
};

/// A struck bar, bell or drum, dying away over `seconds`.
Wave Ring(float pitch, float seconds, std::initializer_list<Partial> partials);

/// A plucked string, dying away over `seconds`. `brightness` is how many overtones it starts with.
Wave Pluck(float pitch, float seconds, int brightness);

}  // namespace tide::synth
