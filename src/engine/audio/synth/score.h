#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/synth/wave.h"

namespace tide::synth {

/// Makes one note, held for `seconds`; it may ring on for longer. Drums ignore the pitch.
using Instrument = Wave (*)(float pitch, float seconds);

/// What one instrument plays. Its pattern repeats, and is written in bars, with `|` between them; the steps of a bar
/// share its length equally. A step is one of:
///
///     C5 F#4 Bb3   that note                          -     holds the note before
///     1 3 5 8 10   that degree of the bar's chord     .     a rest
///     *            the whole chord, strummed          x o   a strong and a soft drum stroke
struct Part {
    Instrument instrument;
    std::string_view pattern;
    float decibels = 0;  ///< Its loudness against the other parts.
    float pan = 0;       ///< From -1, left, to 1, right.
    int octave = 4;      ///< Chord roots lie within half an octave of this octave's C.
    int firstBar = 0;
    int bars = 0;  ///< How many it plays for; 0 is up to the end.
};

/// A piece of music that loops.
struct Score {
    float beatsPerMinute = 100;
    int beatsPerBar = 4;
    std::string_view chords;  ///< One for each bar, major or minor: "C Am F#m Bb".
    float reverb = 0.25f;
    float roomSeconds = 1.5f;
    std::vector<Part> parts;
};

struct Stereo {
    Wave left;
    Wave right;
};

/// What rings on past the last bar sounds over the first, so the loop has no seam.
Stereo Perform(const Score& score);

/// A short run of named notes, holds and rests, each step lasting `stepSeconds`.
Wave Phrase(Instrument instrument, std::string_view steps, float stepSeconds);

}  // namespace tide::synth
