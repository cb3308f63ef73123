#pragma once

#include "engine/audio/synth/score.h"
#include "engine/audio/synth/sources.h"

// The noises that many sounds are put together from.

namespace tide::synth {

/// The weight of a blow.
Wave Thump(float pitch, float seconds);
/// The instant of contact, centred on `pitch`.
Wave Snap(float pitch, float seconds = 0.03f);
Wave Knock(float pitch);
/// Metal on metal.
Wave Clang(float pitch, float seconds);
/// Something moving through the air.
Wave Whoosh(Glide pitch, float seconds);
/// Wood or stone falling apart.
Wave Debris(float pitch, float seconds);
/// Gunpowder going off: the longer, the bigger; `brightness` is the hertz at which it starts.
Wave Blast(float brightness, float seconds);
Wave Bubble(Glide pitch, float seconds);
/// A throat, with its mouth as far open as `vowel` says: 400 is "oo" and 800 "ah".
Wave Voice(Glide pitch, float vowel, float seconds);
/// The glitter on top of good news.
Wave Sparkle();

}  // namespace tide::synth
