// The home island's music. It is heard for hours, so each tune is long and hands its melody round the band.

#include "content/sounds/catalogue.h"
#include "content/sounds/instruments.h"

namespace tide::synth {
namespace {

/// A calypso: the verse on the pans, a bridge on the flute, and the verse again on the marimba.
Score IslandMorning() {
    // Two halves of eight bars. Bars 0 to 2 return as bars 8 to 10, but the bar after them then
    // rises to A5 instead of falling to C5, because its chord is Am and not C. The first half
    // stops on D5 over G, the second comes to rest on C5 over C.
    constexpr std::string_view kVerse =
        "G4 C5 . E5 - . D5 C5 | A4 C5 . F5 - . E5 D5 | B4 D5 . G5 - F5 E5 D5 | E5 - - C5 - - . . |"
        "A4 C5 . E5 - . D5 C5 | F5 - A5 - G5 F5 . E5 | D5 - F5 - E5 D5 . C5 | D5 - - - . . . . |"
        "G4 C5 . E5 - . D5 C5 | A4 C5 . F5 - . E5 D5 | B4 D5 . G5 - F5 E5 D5 | E5 - - A5 - - . G5 |"
        "A5 - F5 . A5 G5 . F5 | G5 - E5 . G5 E5 . C5 | D5 - F5 E5 - D5 . B4 | C5 - - - . . . .";
    // Eight bars of longer notes for the middle eight chords. They end on D5 over G, which leads
    // back to C and the verse.
    constexpr std::string_view kBridge =
        "A5 - - - - - G5 A5 | B5 - - G5 - - D5 - | G5 - - - - - E5 G5 | A5 - - E5 - - C5 - |"
        "F5 - - - - - E5 F5 | G5 - - E5 - - C5 - | A4 - C5 - F5 - E5 - | D5 - - - - - . .";
    // Forty chords, one to a bar: 16 for the verse, 8 for the bridge and 16 for the verse again.
    // Each lead starts on the bar where the one before stops, so a change of length has to be
    // carried into the chords and every later `firstBar`. The flute appears twice, as the lead in
    // bars 16 to 23 and softly behind the marimba from bar 32.
    return {
        .beatsPerMinute = 106,
        .chords = "C F G C Am F Dm G  C F G Am F C G C  F G Em Am Dm C F G  C F G C Am F Dm G  C F G Am F C G C",
        .parts =
            {
                {.instrument = SteelPan, .pattern = kVerse, .pan = 0.1f, .bars = 16},
                {.instrument = Flute, .pattern = kBridge, .decibels = -1, .pan = -0.1f, .firstBar = 16, .bars = 8},
                {.instrument = Marimba, .pattern = kVerse, .decibels = -1, .pan = 0.1f, .firstBar = 24},
                {.instrument = Kalimba,
                 .pattern = "1 5 8 5 10 5 8 5",
                 .decibels = -10,
                 .pan = 0.5f,
                 .firstBar = 16,
                 .bars = 8},
                {.instrument = Flute, .pattern = "10 - - - - - 8 -", .decibels = -11, .pan = 0.4f, .firstBar = 32},
                {.instrument = Ukulele, .pattern = ". * . * . * * .", .decibels = -7, .pan = -0.45f},
                {.instrument = Strings, .pattern = "*", .decibels = -14, .firstBar = 8, .bars = 16},
                {.instrument = Bass, .pattern = "1 - . 5 - . 8 . | 1 - . 3 - . 5 .", .decibels = -6, .octave = 3},
                {.instrument = Kick, .pattern = "x . o .", .decibels = -14},
                {.instrument = Conga,
                 .pattern = ". . . x . . x o | . . . x . o x .",
                 .decibels = -14,
                 .pan = -0.3f,
                 .firstBar = 8},
                {.instrument = Shaker, .pattern = "o x o x o x o x", .decibels = -22, .pan = 0.5f},
            },
    };
}

/// A slow waltz, for flute and then kalimba.
Score IslandBreeze() {
    // The last bar opens with a dash, which carries G5 over the bar line: it sounds for the six
    // steps of bar 14 and two more in bar 15.
    constexpr std::string_view kVerse =
        "B4 - - C5 D5 - | G5 - - - D5 - | E5 - - F#5 G5 E5 | D5 - - - B4 - |"
        "G4 - - A4 B4 - | C5 - E5 - C5 - | A4 - - B4 A4 F#4 | A4 - - - . . |"
        "B4 - - C5 D5 - | G5 - - - B5 - | C6 - - B5 A5 G5 | E5 - - - A5 - |"
        "G5 - D5 - B4 - | A4 - D5 - F#5 - | G5 - - - - - | - - . . . .";
    // It closes on C5 over D, the seventh of that chord, which pulls on to the G where the verse
    // comes back in bar 32.
    constexpr std::string_view kBridge =
        "E5 G5 C6 - G5 - | E5 - G5 - E5 - | D5 G5 B5 - G5 - | D5 - - - B4 - |"
        "C5 E5 A5 - E5 - | F#5 - A5 - F#5 - | G5 - B5 - A5 G5 | E5 - - - . . |"
        "E5 G5 C6 - G5 - | E5 - G5 - C6 - | B5 - - A5 G5 - | E5 - G5 - B4 - |"
        "C5 - - D5 E5 - | A5 - E5 - C5 - | D5 - F#5 - A5 - | F#5 - D5 - C5 -";
    // 48 bars of three beats are 144 beats, or about 69 seconds at 126 a minute. The steel pan
    // takes the verse for the last 16 bars. The chords are split into two literals, and the space
    // that ends the first keeps its D and the next G from running together into one name.
    return {
        .beatsPerMinute = 126,
        .beatsPerBar = 3,
        .chords =
            "G G C G Em Am D D  G G C Am G D G G  C C G G Am D G Em  C C G Em Am Am D D "
            "G G C G Em Am D D  G G C Am G D G G",
        .reverb = 0.3f,
        .parts =
            {
                {.instrument = Flute, .pattern = kVerse, .pan = -0.1f, .bars = 16},
                {.instrument = Kalimba, .pattern = kBridge, .pan = 0.15f, .firstBar = 16, .bars = 16},
                {.instrument = SteelPan, .pattern = kVerse, .decibels = -1, .firstBar = 32},
                {.instrument = Ukulele, .pattern = ". * *", .decibels = -7, .pan = -0.45f},
                {.instrument = Harp, .pattern = "1 5 8 10 8 5", .decibels = -10, .pan = 0.5f, .firstBar = 32},
                {.instrument = Strings, .pattern = "*", .decibels = -12, .pan = 0.2f, .firstBar = 16, .bars = 16},
                {.instrument = Bass, .pattern = "1 - . | 1 - 5", .decibels = -6, .octave = 3},
                {.instrument = Conga, .pattern = "x . . | x . o", .decibels = -17, .pan = -0.2f},
                {.instrument = Shaker, .pattern = ". . x o x .", .decibels = -23, .pan = 0.5f},
            },
    };
}

}  // namespace

std::vector<Tune> HomeTunes() {
    return {{"IslandMorning", IslandMorning()}, {"IslandBreeze", IslandBreeze()}};
}

}  // namespace tide::synth
