/*
 * Synthesises a single note or drum hit per call. Struck and plucked notes start from Ring or
 * Pluck, blown and bowed ones from steady tones that are filtered and then shaped by Swell, and
 * the drums from noise, Ring and gliding tones. Most pitched notes work out their length from
 * `seconds`, but Marimba, Kalimba and Harp ring for a fixed time. The drums ignore both arguments
 * and keep them for the shared signature, so Phrase can play a drum just as it plays a horn.
 */
#include "content/sounds/instruments.h"

#include <algorithm>

#include "engine/audio/synth/sources.h"

namespace tide::synth {
namespace {

/// Two players who are never quite in tune with each other.
Wave Pair(Shape shape, float pitch, float seconds, float semitonesApart) {
    // Half the gap goes up and half down, so the pair stays centred on `pitch`. At 440 hertz and
    // 0.12 semitones the voices are near 441.5 and 438.5, which beat about three times a second.
    const float spread = PitchRatio(semitonesApart / 2);
    return Tone(shape, pitch * spread, seconds).Add(Tone(shape, pitch / spread, seconds, {.semitones = 0.04f}), 0.7f);
}

}  // namespace

Wave Marimba(float pitch, float) {
    return Ring(pitch, 0.7f, {{1, 1}, {4, 0.3f, 0.25f}, {9.8f, 0.08f, 0.08f}});
}

Wave SteelPan(float pitch, float seconds) {
    const float ringing = 0.7f + seconds / 2;
    // The partials at 2 and 2.008 lie close enough to beat: on a 500 hertz note they are 1000 and
    // 1004 hertz, a shimmer of four beats a second.
    return Ring(pitch, ringing, {{1, 1}, {2, 0.55f, 0.7f}, {2.008f, 0.2f}, {3, 0.25f, 0.4f}, {4.02f, 0.12f, 0.25f}})
        .Swell(0.005f, 0.05f);
}

Wave Kalimba(float pitch, float) {
    return Ring(pitch, 1.1f, {{1, 1}, {2, 0.1f, 0.5f}, {5.9f, 0.2f, 0.06f}});
}

Wave Bell(float pitch, float seconds) {
    return Ring(pitch, 0.6f + seconds * 1.5f, {{1, 1}, {2, 0.3f, 0.6f}, {3, 0.14f, 0.4f}, {5.4f, 0.1f, 0.15f}});
}

Wave Ukulele(float pitch, float seconds) {
    return Pluck(pitch, 0.3f + seconds, 12);
}

Wave Harp(float pitch, float) {
    return Pluck(pitch, 1.6f, 7);
}

/// Rich in overtones, as they are all that a phone can play of it.
Wave Bass(float pitch, float seconds) {
    const float held = seconds + 0.06f;
    Wave note = Pluck(pitch, 0.6f + held * 2, 9);
    // The pluck is made longer than needed and cut while still ringing: for 0.5 seconds, 1.72 are
    // plucked and 0.56 kept. Swell has to follow the cut, as its fade is what stops the new end
    // from clicking.
    note.samples.resize(SampleCount(held));
    return note.Swell(0.006f, 0.08f);
}

Wave Flute(float pitch, float seconds) {
    const float held = seconds + 0.05f;
    // Vibrato deepens with length and reaches its cap at 0.65 seconds, so quick notes stay almost
    // straight.
    const Vibrato vibrato{.semitones = std::min(seconds * 0.2f, 0.13f), .rate = 5};
    const Wave breath = Noise(held).BandPass(pitch * 2, 4);
    return Mix({{Tone(Shape::Triangle, pitch, held, vibrato)},
                {Tone(Shape::Sine, pitch * 2, held, vibrato), 0.14f},
                {breath, 0.09f}})
        .LowPass(4500)
        .Swell(0.04f, std::max(held * 0.4f, 0.08f));
}

Wave Accordion(float pitch, float seconds) {
    const float held = seconds + 0.02f;
    return Pair(Shape::Saw, pitch, held, 0.12f)
        .Add(Tone(Shape::Square, pitch, held), 0.5f)
        .LowPass(2600)
        .Swell(0.025f, 0.06f);
}

Wave Brass(float pitch, float seconds) {
    const float held = seconds + 0.04f;
    // The cutoff follows the note and stays above its second harmonic: at 440 hertz it falls from
    // 2280 to 1280.
    return Pair(Shape::Saw, pitch, held, 0.06f).LowPass({pitch * 2 + 1400, pitch * 2 + 400}, 1).Swell(0.025f, 0.09f);
}

Wave Fiddle(float pitch, float seconds) {
    return Tone(Shape::Saw, pitch, seconds + 0.03f, {.semitones = 0.14f, .rate = 6})
        .LowPass(2800, 1.1f)
        .Swell(0.035f, 0.08f);
}

Wave Strings(float pitch, float seconds) {
    return Pair(Shape::Saw, pitch, seconds + 0.4f, 0.14f).LowPass(1200, 0.5f).Swell(0.35f, 0.6f);
}

Wave Kick(float, float) {
    const Wave beater = Tone(Shape::Sine, {420, 110}, 0.035f).Strike(0.001f);
    return Mix({{Tone(Shape::Sine, {130, 48}, 0.2f).Strike()}, {beater, 0.5f}});
}

Wave WarDrum(float, float) {
    const Wave skin = Ring(92, 0.55f, {{1, 1}, {1.59f, 0.7f, 0.6f}, {2.3f, 0.5f, 0.4f}, {3.5f, 0.3f, 0.25f}});
    return Mix({{skin}, {Noise(0.1f).LowPass({2000, 300}).Strike(), 0.45f}});
}

Wave Conga(float, float) {
    const Wave skin = Ring(235, 0.2f, {{1, 1}, {1.5f, 0.35f, 0.5f}, {2.6f, 0.2f, 0.25f}});
    return Mix({{skin}, {Noise(0.02f).BandPass(1800).Strike(), 0.3f}});
}

Wave Snare(float, float) {
    return Mix({{Noise(0.17f).BandPass(3200, 0.6f).Strike()}, {Tone(Shape::Sine, {230, 170}, 0.08f).Strike(), 0.6f}});
}

Wave Clave(float, float) {
    return Ring(1568, 0.06f, {{1, 1}, {2.4f, 0.3f, 0.4f}});
}

Wave Shaker(float, float) {
    return Noise(0.09f).BandPass(6500, 1.5f).Strike(0.012f);
}

Wave Cymbal(float, float) {
    return Noise(1.6f).HighPass(3500).LowPass({12000, 5000}).Strike(0.004f);
}

}  // namespace tide::synth
