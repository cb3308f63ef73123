// The music of trips and of danger. The names are those that `SoundManager::PlayMusic` is asked for.

#include "content/sounds/catalogue.h"
#include "content/sounds/instruments.h"

namespace tide::synth {
namespace {

/// Jungle drums under a prowling marimba.
Score EnemyIsland() {
    // Eight bars, each cut into eight steps. Neighbouring literals join into one string, so the
    // "|" that ends the first line is what parts the fourth bar from the fifth. The literals live
    // for the whole program, so views of them stay valid after the function returns.
    constexpr std::string_view kProwl =
        "D5 - . D5 F5 - A5 - | G5 F5 E5 F5 D5 - - . | D5 - . D5 F5 - Bb5 - | G5 - - E5 C5 - - . |"
        "D5 - . D5 F5 - A5 - | C6 - A5 - F5 G5 A5 - | Bb5 - G5 - D5 - G5 - | E5 - - C#5 A4 - - .";
    // Written over the second eight chords: bar 8, counted from 0, is Gm, and the phrase opens on
    // G4, Bb4 and D5, the notes of that chord. Moving `firstBar` or dropping a chord would set the
    // tune against the wrong harmony.
    constexpr std::string_view kCharge =
        "G4 - - Bb4 - - D5 - | A4 - - F4 - - D4 - | F4 - - Bb4 - - D5 - | C5 - - A4 - - F4 - |"
        "G4 - - Bb4 - - D5 - | F5 - - E5 - - D5 - | E5 - - C#5 - - A4 - | A4 - - - - - . .";
    // There are 24 chords, one to a bar. The lead passes from the flute in bars 0 to 7 to the
    // brass in 8 to 15 and the fiddle in 16 to 23; the fiddle gives no `bars` and plays to the
    // end. Shorter patterns repeat underneath.
    return {
        .beatsPerMinute = 122,
        .chords = "Dm Dm Bb C Dm F Gm A  Gm Dm Bb F Gm Dm A A  Dm Dm Bb C Dm F Gm A",
        .reverb = 0.2f,
        .parts =
            {
                {.instrument = Flute, .pattern = kProwl, .bars = 8},
                {.instrument = Brass, .pattern = kCharge, .decibels = -1, .firstBar = 8, .bars = 8},
                {.instrument = Fiddle, .pattern = kProwl, .decibels = -2, .firstBar = 16},
                {.instrument = Marimba, .pattern = "1 . 5 8 . 5 8 5 1 . 5 8 . 10 8 5", .decibels = -5, .pan = -0.45f},
                {.instrument = Strings, .pattern = "*", .decibels = -11, .pan = 0.3f, .firstBar = 8},
                {.instrument = Bass, .pattern = "1 . . 1 . . 5 . | 1 . . 1 . 8 5 .", .decibels = -6, .octave = 3},
                {.instrument = WarDrum, .pattern = "x . . o . . x . | x . . o . o x o", .decibels = -8},
                {.instrument = Conga, .pattern = ". . x . . o . x . . x . . o x o", .decibels = -12, .pan = 0.45f},
                {.instrument = Shaker, .pattern = "o o x o o o x o o o x o o o x o", .decibels = -21, .pan = -0.3f},
            },
    };
}

/// Bells, drips and a heartbeat in a large stone room.
Score Dungeon() {
    // Heard twice, first on the bell and then on the flute, so it has to fit both halves of the
    // chord list, which are the same eight chords.
    constexpr std::string_view kLament =
        "E5 - - - . . C5 B4 | A4 - - - . . . . | F5 - - - . . E5 C5 | B4 - - - G#4 - - - |"
        "E5 - - - . . A5 B5 | A5 - - - F5 - D5 - | F5 - - - D5 - Bb4 - | B4 - - - - - . .";
    // The clave's four bars are uneven: the second is a single rest, and the last has four steps
    // where the first has eight, which makes each of them twice as long. Over 16 bars the cycle
    // comes round four times.
    return {
        .beatsPerMinute = 78,
        .chords = "Am Am F E Am Dm Bb E  Am Am F E Am Dm Bb E",
        .reverb = 0.55f,
        .roomSeconds = 3,
        .parts =
            {
                {.instrument = Bell, .pattern = kLament, .decibels = -1, .pan = 0.2f, .bars = 8},
                {.instrument = Flute, .pattern = kLament, .decibels = -2, .pan = -0.2f, .firstBar = 8},
                {.instrument = Harp, .pattern = "1 5 8 5 10 5 8 5", .decibels = -5, .pan = -0.4f},
                {.instrument = Strings, .pattern = "*", .decibels = -8, .pan = 0.25f, .octave = 3},
                {.instrument = Bass, .pattern = "1 - - 1", .decibels = -7, .octave = 3},
                {.instrument = WarDrum, .pattern = "x o . . . . . . x o . . . . . .", .decibels = -11},
                {.instrument = Clave,
                 .pattern = ". . . x . . . . | . | . . . . . o . x | . o . .",
                 .decibels = -22,
                 .pan = 0.7f},
            },
    };
}

/// A shanty in jig time.
Score ShipBattles() {
    // Six steps to a bar of two beats make three steps to a beat, which gives the jig its lilt.
    // The accordion has 16 bars to fill with these eight, so it plays them twice.
    constexpr std::string_view kVerse =
        "E5 - E5 B4 - E5 | G5 F#5 E5 B4 - - | D5 - D5 A4 - D5 | F#5 E5 D5 A4 - - |"
        "E5 - E5 B4 - E5 | G5 - A5 B5 - G5 | F#5 - B5 F#5 E5 D#5 | E5 - - - . .";
    // Sixteen bars written out in full, since the two halves close differently: the first stops on
    // B4 over a B chord, the second comes home to E5 over Em.
    constexpr std::string_view kChorus =
        "B4 - - D5 - B4 | G4 - A4 B4 - - | A4 - - D5 - A4 | F#4 - G4 A4 - - |"
        "G4 - - C5 - E5 | E5 - D5 C5 - A4 | B4 - - D#5 - - | F#5 - - B4 - . |"
        "B4 - - D5 - G5 | G5 - F#5 G5 - D5 | F#5 - - D5 - A4 | D5 - E5 F#5 - - |"
        "G5 - E5 C5 - E5 | E5 - C5 A4 - C5 | B4 - F#4 B4 - D#5 | E5 - - - . .";
    // Forty chords at two beats each are 80 beats, or about 43 seconds at 112 a minute. Accordion,
    // brass and fiddle lead from bars 0, 16 and 32. The flute's figure runs from bar 8 through bar
    // 31 and so ends where the fiddle takes over.
    return {
        .beatsPerMinute = 112,
        .beatsPerBar = 2,
        .chords = "Em Em D D Em G B Em  Em Em D D Em G B Em  G G D D C Am B B  G G D D C Am B Em  Em Em D D Em G B Em",
        .reverb = 0.2f,
        .parts =
            {
                {.instrument = Accordion, .pattern = kVerse, .pan = -0.15f, .bars = 16},
                {.instrument = Brass, .pattern = kChorus, .firstBar = 16, .bars = 16},
                {.instrument = Fiddle, .pattern = kVerse, .pan = 0.15f, .firstBar = 32},
                {.instrument = Flute,
                 .pattern = "8 - 10 12 - 10",
                 .decibels = -10,
                 .pan = 0.45f,
                 .firstBar = 8,
                 .bars = 24},
                {.instrument = Ukulele, .pattern = "* . * * . *", .decibels = -7, .pan = -0.45f},
                {.instrument = Bass, .pattern = "1 - . 5 - .", .decibels = -5, .octave = 3},
                {.instrument = WarDrum, .pattern = "x . . o . .", .decibels = -9},
                {.instrument = Snare, .pattern = ". . o x . o | . . o x o o", .decibels = -14, .pan = 0.25f},
                {.instrument = Cymbal, .pattern = "x | . | . | . | . | . | . | .", .decibels = -17, .pan = -0.3f},
            },
    };
}

/// The raider captain's march.
Score EvilShipComing() {
    // The last bar lies over G, the chord that pulls back to C minor, so the phrase runs straight
    // into its own repeat at bar 8.
    constexpr std::string_view kThreat =
        "C4 - - - Eb4 - D4 C4 | G4 - - F#4 G4 - - . | Ab4 - - - Eb4 - C4 Eb4 | D4 - - B3 G3 - - . |"
        "C4 - - - Eb4 - G4 C5 | C5 - - Ab4 F4 - - . | F4 - - Ab4 Db5 - C5 - | B4 - - - G4 - - .";
    // The brass sets neither `firstBar` nor `bars`, so it plays its eight bars twice over the 16
    // chords. The high strings wait until bar 8 and so mark the second round.
    return {
        .beatsPerMinute = 104,
        .chords = "Cm Cm Ab G Cm Fm Db G  Cm Cm Ab G Cm Fm Db G",
        .reverb = 0.3f,
        .parts =
            {
                {.instrument = Brass, .pattern = kThreat},
                {.instrument = Fiddle, .pattern = "1 1 5 1 8 1 5 1", .decibels = -7, .pan = -0.45f, .octave = 3},
                {.instrument = Strings, .pattern = "*", .decibels = -9, .pan = 0.35f, .octave = 5, .firstBar = 8},
                {.instrument = Bell, .pattern = "8 - . . | .", .decibels = -11, .pan = 0.4f},
                {.instrument = Bass, .pattern = "1 . 1 . 1 . 1 1", .decibels = -6, .octave = 3},
                {.instrument = WarDrum, .pattern = "x . . . x . . . | x . . . x . o o", .decibels = -7},
                {.instrument = Snare, .pattern = ". . o o x . . . . . o o x . o .", .decibels = -15, .pan = 0.2f},
            },
    };
}

/// The flight before the crash.
Score Intro() {
    // A dash holds a note and a dot is silence: F#5 in the fourth bar sounds for six steps and
    // leaves two empty.
    constexpr std::string_view kFlight =
        "D4 - - A4 - - D5 - | E5 - - C5 - - G4 - | B4 - - D5 - - G5 - | F#5 - - - - - . . |"
        "F5 - - D5 - - Bb4 - | G4 - - C5 - - E5 - | D5 - - - F#5 - E5 D5 | E5 - - - A4 - - .";
    return {
        .beatsPerMinute = 136,
        .chords = "D C G D Bb C D A  D C G D Bb C D A",
        .parts =
            {
                {.instrument = Brass, .pattern = kFlight},
                {.instrument = Harp, .pattern = "1 5 8 10 12 10 8 5", .decibels = -6, .pan = -0.45f},
                {.instrument = Flute,
                 .pattern = "8 5 8 10 12 - 10 -",
                 .decibels = -10,
                 .pan = 0.45f,
                 .octave = 5,
                 .firstBar = 8},
                {.instrument = Strings, .pattern = "*", .decibels = -8, .pan = 0.25f},
                {.instrument = Bass, .pattern = "1 . 1 1 . 1 5 .", .decibels = -6, .octave = 3},
                {.instrument = Kick, .pattern = "x . . o x . . .", .decibels = -11},
                {.instrument = Snare, .pattern = ". . x . . . x o", .decibels = -14},
                {.instrument = Cymbal, .pattern = "x | . | . | .", .decibels = -18, .pan = 0.3f},
            },
    };
}

}  // namespace

// The scores are put together here but not rendered. That takes `Tune::Render`, which also evens
// out the loudness, so the decibels inside a score serve to balance its parts against one another.
std::vector<Tune> AdventureTunes() {
    return {{"EnemyIsland", EnemyIsland()},
            {"Dungeon", Dungeon()},
            {"ShipBattles", ShipBattles()},
            {"EvilShipComing", EvilShipComing()},
            {"Intro", Intro()}};
}

}  // namespace tide::synth
