/*
 * Turns written music into sound in stages: text is split into bars and steps, steps become timed
 * notes, and an instrument renders the notes into a wave. `Perform` does this for each part,
 * levels and pans the result into a stereo mix, adds echoes and folds the tail back onto the
 * start. `Phrase` sends a single bar through the same stages, with no chords or mixing. An unknown
 * note letter or chord degree aborts the program.
 */
#include "engine/audio/synth/score.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numbers>
#include <string>

namespace tide::synth {
namespace {

// Keys are numbered in semitones as on a MIDI keyboard.
constexpr int kConcertKey = 69;
constexpr float kConcertPitch = 440;
constexpr int kOctave = 12;
constexpr float kStrumSeconds = 0.012f;

/// Scores are performed in the build, so a slip of the pen stops the build.
[[noreturn]] void RejectWord(std::string_view word) {
    std::fprintf(stderr, "A score cannot say \"%s\".\n", std::string(word).c_str());
    std::abort();
}

// The pieces are views into `text`, which must outlive them. Empty pieces are dropped, so a
// doubled space adds no step.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const size_t end = std::min(text.find(separator), text.size());
        if (end > 0) pieces.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

/// Semitones above C of a name that begins like "F#" or "Bb".
int PitchClass(std::string_view name) {
    // The position in the string is the semitone, with spaces in place of the black keys: F is
    // found at 5, so "F#" gives 6.
    const size_t natural = std::string_view("C D EF G A B").find(name.front());
    if (natural == name.npos) RejectWord(name);
    return static_cast<int>(natural) + name.substr(1).starts_with('#') - name.substr(1).starts_with('b');
}

struct Chord {
    int root = 0;
    bool minor = false;

    Chord() = default;
    Chord(std::string_view name, int octave) : minor(name.ends_with('m')) {
        // Folds the root to between 5 semitones below the octave's C and 6 above it. In octave 4,
        // where C is 60, "F#" (6) becomes 66 but "G" (7) becomes 55.
        root = (octave + 1) * kOctave + (PitchClass(name) + 5) % kOctave - 5;
    }

    int Key(std::string_view degree) const {
        const int third = minor ? 3 : 4;
        const std::map<std::string_view, int> intervals = {
            {"1", 0}, {"3", third}, {"5", 7}, {"8", kOctave}, {"10", kOctave + third}, {"12", kOctave + 7}};
        if (!intervals.contains(degree)) RejectWord(degree);
        return root + intervals.at(degree);
    }
};

// `at` and `seconds` are both in seconds, `at` counting from the first bar transcribed; `force`
// scales the finished sound.
struct Note {
    int key;
    float at;
    float seconds;
    float force;
};

/// Turns steps into notes, one bar after another.
class Transcriber {
public:
    std::vector<Note> notes;

    void AddBar(const std::vector<std::string_view>& steps, Chord chord, float start, float stepSeconds) {
        for (size_t index = 0; index < steps.size(); ++index) {
            // Leaning on every other step keeps a pattern from sounding like a machine.
            const float force = index == 0 ? 1.0f : index % 2 == 0 ? 0.9f : 0.78f;
            // The concert key is only a default: drum strokes keep it, while named notes and
            // degrees replace it.
            AddStep(steps[index], chord,
                    {kConcertKey, start + static_cast<float>(index) * stepSeconds, stepSeconds, force});
        }
    }

private:
    void AddStep(std::string_view step, Chord chord, Note note) {
        if (step == "-") {
            // Lengthens everything the last sounding step added, so a whole strummed chord is
            // held. `firstHeld_` outlives the bar, so a bar that opens with "-" holds on to the
            // end of the one before.
            for (size_t index = firstHeld_; index < notes.size(); ++index) notes[index].seconds += note.seconds;
            return;
        }
        // Moved before the rest returns, so that a "-" after a rest finds nothing to hold.
        firstHeld_ = notes.size();
        if (step == ".") return;
        if (step == "*") return Strum(chord, note);

        if (step == "x" || step == "o") {
            note.force = step == "x" ? 1 : 0.5f;
        } else if (step.front() <= '9') {
            note.key = chord.Key(step);
        } else {
            // The last character is the octave, a single digit: "A4" gives (4 + 1) * 12 + 9 = 69,
            // the concert key.
            note.key = (step.back() - '0' + 1) * kOctave + PitchClass(step);
        }
        notes.push_back(note);
    }

    void Strum(Chord chord, Note note) {
        for (const char* degree : {"1", "3", "5", "8"}) {
            note.key = chord.Key(degree);
            notes.push_back(note);
            // `note` is a copy, so the delay builds up within this chord alone; the fourth note
            // starts 36 ms after the first.
            note.at += kStrumSeconds;
        }
    }

    size_t firstHeld_ = 0;
};

Wave Play(Instrument instrument, const std::vector<Note>& notes) {
    std::map<std::pair<int, float>, Wave> made;
    Wave track;
    for (const Note& note : notes) {
        // Notes of equal key and length are rendered once and reused; force is left out of the
        // lookup because it is applied while mixing.
        Wave& sound = made[{note.key, note.seconds}];
        if (sound.samples.empty()) {
            sound = instrument(kConcertPitch * PitchRatio(static_cast<float>(note.key - kConcertKey)), note.seconds);
        }
        track.Add(sound, note.force, note.at);
    }
    return track;
}

/// From the part's first bar on.
Wave PlayPart(const Part& part, const std::vector<std::string_view>& chords, float barSeconds) {
    const std::vector<std::string_view> pattern = Split(part.pattern, '|');
    // With 8 chords and a `firstBar` of 2, a `bars` of 0 plays 6 bars.
    const int bars = part.bars > 0 ? part.bars : static_cast<int>(chords.size()) - part.firstBar;
    Transcriber transcriber;
    for (int bar = 0; bar < bars; ++bar) {
        const std::vector<std::string_view> steps = Split(pattern[bar % pattern.size()], ' ');
        // Chords are looked up by their place in the piece, but the pattern and the times count
        // from the part's own first bar; `Perform` shifts the finished track. A part that runs
        // past the last chord makes `at` throw.
        transcriber.AddBar(steps, Chord(chords.at(part.firstBar + bar), part.octave),
                           static_cast<float>(bar) * barSeconds, barSeconds / static_cast<float>(steps.size()));
    }
    return Play(part.instrument, transcriber.notes);
}

// Reads only from `length` on and writes only before it, so it can work in place. A tail longer
// than the loop folds over more than once, and a shorter wave is padded with silence.
void WrapAround(Wave& wave, size_t length) {
    for (size_t index = length; index < wave.samples.size(); ++index)
        wave.samples[index % length] += wave.samples[index];
    wave.samples.resize(length);
}

}  // namespace

Stereo Perform(const Score& score) {
    const std::vector<std::string_view> chords = Split(score.chords, ' ');
    const float barSeconds = static_cast<float>(score.beatsPerBar) * 60 / score.beatsPerMinute;

    Stereo mix;
    for (const Part& part : score.parts) {
        const Wave track = PlayPart(part, chords, barSeconds);
        // Subtracting the measured loudness cancels the instrument's own level: a part set to -6
        // whose loudest bar measures -20 is raised by 14 dB.
        const float gain = FromDecibels(part.decibels - track.Loudness(barSeconds));
        // Runs from 0 to a quarter turn, so the squares of the two gains add up to 1 and panning
        // keeps the power constant; at the centre both are about 0.71.
        const float angle = (part.pan + 1) * std::numbers::pi_v<float> / 4;
        const float start = static_cast<float>(part.firstBar) * barSeconds;
        mix.left.Add(track, gain * std::cos(angle), start);
        mix.right.Add(track, gain * std::sin(angle), start);
    }

    int room = 0;
    for (Wave* side : {&mix.left, &mix.right}) {
        // Echoes are added before wrapping, so that their tail also sounds over the first bar.
        // Each side gets its own room number.
        side->Add(side->Echoes(score.roomSeconds, room++), score.reverb);
        WrapAround(*side, SampleCount(static_cast<float>(chords.size()) * barSeconds));
    }
    return mix;
}

Wave Phrase(Instrument instrument, std::string_view steps, float stepSeconds) {
    Transcriber transcriber;
    // The empty chord has its root at key 0, so a phrase needs named notes rather than degrees.
    transcriber.AddBar(Split(steps, ' '), {}, 0, stepSeconds);
    return Play(instrument, transcriber.notes);
}

}  // namespace tide::synth
