/*
 * Builds the short noises that effect recipes layer into finished sounds, by shaping noise, tones
 * and rings with filters and envelopes. `Knock`, `Clang` and `Blast` also reuse `Snap` or `Thump`
 * for their attack or weight. Many filter bands and fade times are fractions of the arguments, so
 * one recipe serves small and large sounds alike.
 */
#include "content/sounds/foley.h"

#include "content/sounds/instruments.h"

namespace tide::synth {

Wave Thump(float pitch, float seconds) {
    return Tone(Shape::Sine, {pitch, pitch * 0.35f}, seconds).Strike().Drive(1.8f);
}

Wave Snap(float pitch, float seconds) {
    return Noise(seconds).BandPass(pitch, 1.1f).Strike(0.0005f);
}

Wave Knock(float pitch) {
    const Wave body = Ring(pitch, 0.13f, {{1, 1}, {1.72f, 0.6f, 0.7f}, {2.81f, 0.45f, 0.5f}, {4.3f, 0.25f, 0.3f}});
    return Mix({{body}, {Snap(pitch * 4, 0.015f), 0.5f}});
}

Wave Clang(float pitch, float seconds) {
    const Wave body = Ring(
        pitch, seconds, {{1, 1}, {1.48f, 0.6f, 0.8f}, {2.76f, 0.55f, 0.6f}, {4.1f, 0.3f, 0.35f}, {5.4f, 0.2f, 0.2f}});
    return Mix({{body}, {Snap(4500, 0.012f), 0.5f}});
}

Wave Whoosh(Glide pitch, float seconds) {
    // The two fades add up to the whole length, so there is no steady middle: 0.2 s swells for
    // 0.08 and dies away for 0.12.
    return Noise(seconds).BandPass(pitch, 2.2f).LowPass(5000).Swell(seconds * 0.4f, seconds * 0.6f);
}

Wave Debris(float pitch, float seconds) {
    return Crackle(seconds, 70).BandPass({pitch * 1.3f, pitch * 0.7f}, 1.6f).Strike();
}

Wave Blast(float brightness, float seconds) {
    const Wave roar = Noise(seconds).LowPass({brightness, 140}).Strike(0.003f).Drive(2.5f);
    const Wave crack = Noise(0.05f).LowPass(brightness * 1.5f).Strike(0.0005f);
    return Mix({{roar}, {Thump(150, seconds * 0.5f), 0.75f}, {crack, 0.6f}});
}

Wave Bubble(Glide pitch, float seconds) {
    return Tone(Shape::Sine, pitch, seconds).Swell(0.006f, seconds * 0.85f);
}

Wave Voice(Glide pitch, float vowel, float seconds) {
    const Wave cords = Tone(Shape::Saw, pitch, seconds).Add(Noise(seconds), 0.2f);
    // Filters change the wave they are called on, so each band starts from its own copy of
    // `cords`.
    const Wave throat = Wave(cords).BandPass({vowel, vowel * 0.7f}, 4);
    const Wave mouth = Wave(cords).BandPass({vowel * 1.9f, vowel * 1.4f}, 6);
    return Mix({{throat}, {mouth, 0.5f}}).Swell(0.015f, seconds * 0.7f);
}

Wave Sparkle() {
    return Phrase(Bell, "G6 C7 E7 D7 G7 E7", 0.05f).Strike(0.08f);
}

}  // namespace tide::synth
