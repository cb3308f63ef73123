// Buttons, windows and fanfares. The happy ones are in C, the key of the home island's music.

#include "content/sounds/catalogue.h"
#include "content/sounds/foley.h"
#include "content/sounds/instruments.h"

namespace tide::synth {
namespace {

Wave Tap() {
    return Mix({{Bubble({820, 560}, 0.035f)}, {Snap(2000, 0.006f), 0.3f}});
}

Wave Click() {
    return Mix({{Ring(1180, 0.06f, {{1, 1}, {2.3f, 0.3f, 0.5f}})}, {Snap(3500, 0.008f), 0.3f}});
}

Wave ButtonPress() {
    // The rising bubble enters 5 milliseconds before the falling one ends, so press and release
    // join without a gap.
    return Mix({{Bubble({620, 440}, 0.05f)}, {Bubble({660, 900}, 0.06f), 0.7f, 0.045f}, {Snap(2400, 0.008f), 0.25f}});
}

Wave BagOpen() {
    const Wave cloth = Crackle(0.2f, 700).BandPass({900, 2200}, 1.2f).Swell(0.06f, 0.12f);
    return Mix({{Clang(1500, 0.05f), 0.5f}, {cloth, 0.8f, 0.02f}, {Thump(280, 0.09f), 1, 0.15f}});
}

Wave PanelOpen() {
    return Mix({{Whoosh({600, 2600}, 0.18f), 0.5f}, {Phrase(Marimba, "G5 D6", 0.06f).Strike(), 1, 0.08f}});
}

Wave PopUp() {
    return Mix({{Bubble({280, 1100}, 0.1f)}, {Bubble({900, 1600}, 0.05f), 0.3f, 0.075f}});
}

Wave DealCards() {
    const auto card = [](float pitch) {
        return Mix({{Whoosh({pitch, pitch * 2}, 0.09f), 0.7f}, {Snap(pitch), 1, 0.07f}});
    };
    // The harp is timed to the cards. Each card snaps 0.07 seconds after it starts, at 0.07, 0.20
    // and 0.33; the harp also starts at 0.07 and its notes are two steps of 0.065 apart, so they
    // fall on the same three moments. Change one spacing and the other has to follow.
    return Mix({{card(1500)},
                {card(1750), 1, 0.13f},
                {card(2000), 1, 0.26f},
                {Phrase(Harp, "C5 . G5 . D6", 0.065f).Strike(), 0.4f, 0.07f}});
}

Wave MissionComplete() {
    // The bell enters at 0.3 seconds, together with the marimba's last note: G6 is on step 4, and
    // 4 * 0.075 = 0.3.
    return Mix({{Phrase(Marimba, "G5 C6 E6 . G6", 0.075f)}, {Phrase(Bell, "C6 - -", 0.1f), 0.6f, 0.3f}})
        .Reverb(0.2f, 1);
}

Wave PerkUnlocked() {
    return Mix({{Clang(1050, 0.08f), 0.5f},
                {Phrase(Bell, "D5 G5 A5 D6 - - -", 0.06f), 1, 0.06f},
                {Whoosh({1500, 6000}, 0.4f), 0.15f}})
        .Reverb(0.3f, 1.2f);
}

Wave Discovery() {
    // Eight harp notes of 0.045 seconds fill 0.36, so the bell at 0.38 answers just after the run.
    return Mix({{Phrase(Harp, "C5 D5 E5 G5 A5 C6 D6 E6", 0.045f)},
                {Phrase(Bell, "G6 - -", 0.12f), 0.6f, 0.38f},
                {Sparkle(), 0.25f, 0.45f}})
        .Reverb(0.3f, 1.3f);
}

Wave LevelUp() {
    // Three rising triads lead to C6 on step 9, counted from zero. That is 9 * 0.06 = 0.54
    // seconds, the start time of the brass chord below, so a new step length or an added note
    // means moving the chord too.
    const Wave climb = Phrase(SteelPan, "C5 E5 G5 D5 F5 A5 E5 G5 B5 C6 - - - -", 0.06f);
    const Wave chord = Phrase(Brass, "E4", 0.55f).Add(Phrase(Brass, "G4", 0.55f)).Add(Phrase(Brass, "C5", 0.55f));
    return Mix({{climb}, {chord, 0.55f, 0.54f}, {Sparkle(), 0.3f, 0.6f}}).Reverb(0.25f, 1.2f);
}

/// Two trumpets over drums; all three run on the same steps.
Wave Fanfare(std::string_view first, std::string_view second, std::string_view drums) {
    // The three scores are separate strings, so their steps have to be counted against each other
    // by hand. A dash holds the note before it and a dot is a rest, and both take up a full step.
    constexpr float kStep = 0.12f;
    return Mix(
        {{Phrase(Brass, first, kStep)}, {Phrase(Brass, second, kStep), 0.7f}, {Phrase(WarDrum, drums, kStep), 0.7f}});
}

Wave BattleWin() {
    const Wave fanfare =
        Fanfare("G4 . G4 C5 - E5 D5 - B4 C5 - - - - -", "E4 . E4 G4 - C5 G4 - G4 E4 - - - - -", "o . o x . . x . o x");
    // The cymbal meets the final C5 and the last drum hit, all on step 9: 9 * 0.12 = 1.08 seconds.
    // Cymbal ignores its arguments, hence the zeros.
    return Mix({{fanfare}, {Cymbal(0, 0), 0.2f, 1.08f}}).Reverb(0.3f, 1.4f);
}

Wave IslandCleared() {
    const Wave fanfare = Fanfare("C5 - G4 A4 - C5 D5 - F5 E5 - D5 G5 - - - - -",
                                 "E4 - E4 F4 - A4 B4 - D5 C5 - B4 E5 - - - - -", "x . . x . . x . . o o o x");
    // Here the last note is on step 12, so the cymbal comes at 12 * 0.12 = 1.44 seconds, and the
    // sparkle half a step later.
    return Mix({{fanfare}, {Cymbal(0, 0), 0.2f, 1.44f}, {Sparkle(), 0.25f, 1.5f}}).Reverb(0.3f, 1.4f);
}

Wave BattleLose() {
    // Both horns settle on step 10, where the second of the two drum hits falls. The low pass
    // closes over the whole phrase, so the ending is duller than the start.
    return Fanfare("Eb4 - - D4 - - C4 - B3 - C4 - - - - - -", "G3 - - F3 - - Eb3 - D3 - Eb3 - - - - - -",
                   "x . . . . . . . . . x")
        .LowPass({2500, 500})
        .Reverb(0.35f, 1.6f);
}

Wave DungeonEnter() {
    const Wave gong =
        Ring(110, 2.2f, {{1, 1}, {2.02f, 0.8f}, {2.4f, 0.7f, 0.8f}, {3.61f, 0.5f, 0.6f}, {5.2f, 0.3f, 0.4f}});
    const Wave door = Crackle(0.7f, 200).BandPass({260, 480}, 2).Swell(0.15f, 0.1f);
    // The gong sounds at 0.6 seconds, just as the door's 0.7 seconds of creaking begin their
    // closing fade of 0.1.
    return Mix({{door, 0.7f}, {gong, 1, 0.6f}, {Whoosh({1100, 300}, 1.6f), 0.3f, 0.3f}}).Reverb(0.45f, 2);
}

}  // namespace

// Hands over the functions themselves and calls none of them here. The strings are the names of
// the effects, so renaming one means changing whatever asks for it.
std::vector<Effect> InterfaceEffects() {
    return {
        {"tap", Tap, Level::Faint},
        {"click", Click, Level::Soft},
        {"buttonPress", ButtonPress, Level::Soft},
        {"bagOpen", BagOpen, Level::Soft},
        {"panelOpen", PanelOpen, Level::Soft},
        {"popUp", PopUp, Level::Soft},
        {"dealCards", DealCards, Level::Soft},
        {"missionComplete", MissionComplete},
        {"perkUnlocked", PerkUnlocked},
        {"discovery", Discovery},
        {"levelUp", LevelUp, Level::Loud},
        {"battleWin", BattleWin, Level::Loud},
        {"islandCleared", IslandCleared, Level::Loud},
        {"battleLose", BattleLose, Level::Loud},
        {"dungeonEnter", DungeonEnter},
    };
}

}  // namespace tide::synth
