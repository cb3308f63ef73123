#pragma once

#include "engine/audio/synth/wave.h"

// The island's band. Each is a `synth::Instrument`: one note of `pitch` hertz, held for `seconds`.

namespace tide::synth {

// Struck and plucked.
Wave Marimba(float pitch, float seconds);
Wave SteelPan(float pitch, float seconds);
Wave Kalimba(float pitch, float seconds);
Wave Bell(float pitch, float seconds);
Wave Ukulele(float pitch, float seconds);
Wave Harp(float pitch, float seconds);
Wave Bass(float pitch, float seconds);

// Blown and bowed.
Wave Flute(float pitch, float seconds);
Wave Accordion(float pitch, float seconds);
Wave Brass(float pitch, float seconds);
Wave Fiddle(float pitch, float seconds);
Wave Strings(float pitch, float seconds);

// Drums.
Wave Kick(float pitch, float seconds);
Wave WarDrum(float pitch, float seconds);
Wave Conga(float pitch, float seconds);
Wave Snare(float pitch, float seconds);
Wave Clave(float pitch, float seconds);
Wave Shaker(float pitch, float seconds);
Wave Cymbal(float pitch, float seconds);

}  // namespace tide::synth
