// Walking, gathering, making and mending.

#include "content/sounds/catalogue.h"
#include "content/sounds/foley.h"
#include "content/sounds/instruments.h"

namespace tide::synth {
namespace {

Wave FootStep() {
    const Wave heel = Noise(0.07f).LowPass({900, 250}).Strike(0.004f);
    const Wave grass = Crackle(0.11f, 500).BandPass(2400, 1).Strike(0.015f);
    // The grass starts 12 milliseconds after the heel and lasts longer, so the step lands first
    // and rustles after.
    return Mix({{heel}, {Thump(170, 0.06f), 0.5f}, {grass, 0.3f, 0.012f}});
}

Wave Chop() {
    return Mix(
        {{Knock(330)}, {Snap(1900, 0.05f), 0.8f}, {Thump(190, 0.1f), 0.5f}, {Debris(2200, 0.22f), 0.25f, 0.02f}});
}

Wave Mine() {
    return Mix({{Clang(1650, 0.22f), 0.7f},
                {Snap(1100, 0.06f)},
                {Thump(210, 0.08f), 0.5f},
                {Debris(3000, 0.3f), 0.3f, 0.03f}});
}

Wave WoodBreak() {
    // Each knock is half as loud as the one before, 0.8, 0.4 and 0.2, while the debris runs
    // underneath all three.
    return Mix({{Debris(1200, 0.35f)}, {Knock(210), 0.8f}, {Knock(390), 0.4f, 0.08f}, {Knock(300), 0.2f, 0.17f}});
}

Wave ItemTake() {
    // The ring has overtones only at 2 and 4 times its pitch, which are octaves. It therefore
    // reads as one clear note, which it needs to do because IslandEffects spreads this sound over
    // a scale.
    return Mix(
        {{Bubble({260, 420}, 0.05f), 0.7f}, {Ring(392, 0.24f, {{1, 1}, {2, 0.3f, 0.5f}, {4, 0.1f, 0.2f}}), 1, 0.015f}});
}

Wave Coins() {
    return Mix({{Clang(2100, 0.1f), 0.4f},
                {Phrase(Bell, "G6 C7", 0.06f).Strike(), 1, 0.02f},
                {Clang(2700, 0.12f), 0.25f, 0.12f}});
}

Wave Experience() {
    // The bubble climbs to 1320 hertz, about the E6 that the kalimba starts on, and ends at 0.09
    // seconds, just when A6 enters (0.04 + 0.05).
    return Mix({{Bubble({600, 1320}, 0.09f), 0.6f}, {Phrase(Kalimba, "E6 A6", 0.05f).Strike(), 1, 0.04f}});
}

// The band falls an octave during the crunch, so `pitch` is where it starts and half of it where
// it ends.
Wave Bite(float pitch) {
    return Mix({{Crackle(0.13f, 450).BandPass({pitch, pitch / 2}, 1.2f).Strike(0.004f)}, {Thump(220, 0.05f), 0.3f}});
}

Wave AppleEat() {
    // Three bites, each lower and quieter than the last, then a falling bubble for the swallow.
    return Mix(
        {{Bite(3200)}, {Bite(2100), 0.6f, 0.19f}, {Bite(1700), 0.45f, 0.36f}, {Bubble({300, 170}, 0.1f), 0.3f, 0.55f}});
}

Wave Poof() {
    return Mix({{Noise(0.32f).LowPass({2600, 300}).Strike(0.02f)}, {Bubble({320, 130}, 0.11f), 0.45f}});
}

Wave EquipArmor() {
    return Mix({{Whoosh({700, 1600}, 0.15f), 0.7f}, {Thump(200, 0.11f), 1, 0.1f}, {Clang(1250, 0.12f), 0.4f, 0.16f}});
}

Wave EquipBlade() {
    const Wave scrape = Noise(0.17f).BandPass({2400, 5200}, 6).Swell(0.1f, 0.05f);
    // The clang comes at 0.13 seconds, when the scrape has just begun the 0.05 second fade that
    // ends its 0.17.
    return Mix({{scrape, 0.8f}, {Clang(1900, 0.45f), 1, 0.13f}});
}

Wave EquipGun() {
    const Wave slide = Noise(0.08f).BandPass({1300, 2300}, 3).Swell(0.02f, 0.03f);
    return Mix(
        {{Clang(900, 0.05f), 0.7f}, {slide, 0.35f, 0.04f}, {Clang(1250, 0.07f), 1, 0.13f}, {Knock(320), 0.6f, 0.13f}});
}

Wave WeaponBroken() {
    // A falling tone with a wide, fast wobble, which sets this apart from the plain clangs of the
    // equip sounds.
    const Wave regret = Tone(Shape::Triangle, {520, 190}, 0.45f, {.semitones = 0.6f, .rate = 13}).Strike(0.02f);
    return Mix(
        {{Clang(870, 0.3f)}, {Debris(2600, 0.4f), 0.8f}, {regret, 0.55f, 0.1f}, {Clang(2300, 0.1f), 0.3f, 0.3f}});
}

// Three knocks 0.14 seconds apart, rising by about one and then three semitones above `pitch`:
// from 420 hertz, 420, 445 and 500. A fourth knock would come at 0.42, and CraftItem and
// BuildingCompleted bring in their music at that very moment, so a change of spacing here has to
// be carried over to them.
Wave Hammering(float pitch) {
    return Mix({{Knock(pitch), 0.8f}, {Knock(pitch * 1.06f), 0.8f, 0.14f}, {Knock(pitch * 1.19f), 1, 0.28f}});
}

Wave CraftItem() {
    return Mix({{Hammering(420)}, {Phrase(Bell, "E6 G6", 0.07f), 0.5f, 0.42f}}).Reverb(0.12f, 0.6f);
}

Wave BuildingCompleted() {
    const Wave cheer = Phrase(SteelPan, "G4 C5 E5 G5 . E5 G5 - -", 0.09f);
    // The last G5 of the cheer is on step 6 and so sounds at 0.42 + 6 * 0.09 = 0.96 seconds; the
    // sparkle at 0.95 arrives with it.
    return Mix({{Hammering(280), 0.9f}, {Thump(150, 0.25f), 0.6f, 0.42f}, {cheer, 1, 0.42f}, {Sparkle(), 0.2f, 0.95f}})
        .Reverb(0.2f, 1);
}

Wave TowerUpgrade() {
    // At 18 to 42 hertz the saw wave is heard as separate clicks that speed up, like a ratchet.
    // The band pass keeps only their high overtones, far above the wave's own pitch.
    const Wave winch = Tone(Shape::Saw, {18, 42}, 0.4f).BandPass({900, 1900}, 7).Swell(0.03f, 0.05f);
    return Mix({{winch, 0.7f}, {Clang(520, 0.3f), 0.8f, 0.4f}, {Phrase(Brass, "G4 C5 - -", 0.1f), 0.7f, 0.45f}})
        .Reverb(0.15f, 0.8f);
}

Wave ShipRepair() {
    // One saw stroke each way: the push sweeps up, the pull sweeps down and starts at 0.19, just
    // after the push has ended at 0.18. The tremolo chops the air noise into teeth, a little
    // slower on the way back.
    const Wave push = Whoosh({1500, 2400}, 0.18f).Tremolo(55, 0.8f),
               pull = Whoosh({2100, 1200}, 0.17f).Tremolo(48, 0.8f);
    return Mix(
        {{push, 0.6f}, {pull, 0.6f, 0.19f}, {Hammering(250), 1, 0.42f}, {Phrase(Bell, "C6", 0.1f), 0.35f, 0.86f}});
}

Wave CannonCraft() {
    const Wave quench = Noise(0.6f).BandPass({6000, 3500}, 1).Strike(0.05f);
    // The second blow is a semitone above the first (740 * 1.06 is about 784) and rings longer.
    // The quench begins while it is still sounding.
    return Mix({{Clang(740, 0.4f), 0.8f}, {Clang(784, 0.7f), 1, 0.24f}, {quench, 0.4f, 0.5f}}).Reverb(0.15f, 0.7f);
}

Wave CannonInstall() {
    const Wave wheels = Crackle(0.22f, 120).BandPass(420, 2).Swell(0.04f, 0.04f);
    // The thump and the clang share one start, 0.02 seconds before the wheels stop, so the roll
    // runs straight into the landing.
    return Mix({{wheels, 0.6f}, {Thump(170, 0.18f), 1, 0.2f}, {Clang(340, 0.3f), 0.8f, 0.2f}});
}

Wave Sawing() {
    const Wave teeth = Tone(Shape::Saw, {300, 215}, 0.6f).BandPass({1900, 1200}, 2).Swell(0.06f, 0.2f);
    const Wave dust = Noise(0.6f).BandPass({3600, 2400}, 1.5f).Tremolo(42, 0.6f).Swell(0.08f, 0.25f);
    // The knock at 0.55 seconds is the cut piece dropping, just before the stroke ends at 0.6.
    return Mix({{teeth}, {dust, 0.5f}, {Knock(260), 0.4f, 0.55f}});
}

Wave PressStroke() {
    const Wave steam = Noise(0.3f).BandPass({5200, 3000}, 1).Strike(0.04f);
    return Mix({{Thump(140, 0.2f)}, {Clang(430, 0.28f), 0.6f}, {steam, 0.25f, 0.2f}});
}

Wave Drilling() {
    const Wave motor = Tone(Shape::Saw, {95, 75}, 0.7f).BandPass(520, 2).Tremolo(24, 0.7f).Swell(0.12f, 0.25f);
    // The debris runs from 0.2 to 0.65 seconds, inside the motor's 0.7, so chips fly only while
    // the drill turns.
    return Mix({{motor}, {Debris(1700, 0.45f), 0.6f, 0.2f}});
}

Wave KilnFlare() {
    const Wave flame = Noise(0.55f).LowPass({1500, 400}).Strike(0.06f);
    return Mix({{Thump(180, 0.12f), 0.7f}, {flame}, {Crackle(0.6f, 45).BandPass(2800, 1).Strike(0.1f), 0.5f, 0.05f}});
}

Wave WaterSplash() {
    const Wave spray = Noise(1.3f).BandPass({3400, 900}, 0.7f).Strike(0.05f);
    // The times in this mix count from the start of the drops, not of the splash. The outer mix
    // adds another 0.3, so the drops are heard at 0.3, 0.43 and 0.6 seconds, and its 0.2 scales
    // their loudness as well: the second one ends up at 0.7 * 0.2 = 0.14.
    const Wave drops = Mix({{Bubble({500, 1100}, 0.06f)},
                            {Bubble({750, 1500}, 0.05f), 0.7f, 0.13f},
                            {Bubble({420, 900}, 0.07f), 0.5f, 0.3f}});
    return Mix({{spray},
                {Bubble({230, 80}, 0.25f), 0.7f},
                {Crackle(1, 160).BandPass(4200).Strike(0.2f), 0.3f},
                {drops, 0.2f, 0.3f}});
}

}  // namespace

std::vector<Effect> IslandEffects() {
    // A pentatonic scale, so that a stream of pickups makes a tune in whatever order they come.
    const std::vector<float> pickupScale = {0, 2, 5, 7, 9, 12, 14, 17, 19, 21, 24};
    // The pickup steps count semitones up from the 392 hertz ring of ItemTake: 0, 2, 5, 7 and 9
    // are G, A, C, D and E, and 24 is 1568 hertz, two octaves up. Moving that ring moves the whole
    // scale. Entries that leave out the level or the list of pitches get the defaults of Effect.
    return {
        {"footStep", FootStep, Level::Faint, {0, -2, 1.2f, -0.8f, 2.4f}},
        {"chop", Chop, Level::Clear, kThreeTakes},
        {"mine", Mine, Level::Clear, kThreeTakes},
        {"woodBreak", WoodBreak, Level::Clear, kThreeTakes},
        {"itemTake", ItemTake, Level::Soft, pickupScale},
        {"coins", Coins, Level::Soft},
        {"experience", Experience, Level::Soft},
        {"appleEat", AppleEat, Level::Soft},
        {"poof", Poof, Level::Soft},
        {"equipArmor", EquipArmor, Level::Soft},
        {"equipBlade", EquipBlade, Level::Soft},
        {"equipGun", EquipGun, Level::Soft},
        {"weaponBroken", WeaponBroken},
        {"craftItem", CraftItem},
        {"buildingCompleted", BuildingCompleted, Level::Loud},
        {"towerUpgrade", TowerUpgrade},
        {"shipRepair", ShipRepair},
        {"cannonCraft", CannonCraft},
        {"cannonInstall", CannonInstall},
        {"sawing", Sawing, Level::Soft, kThreeTakes},
        {"pressStroke", PressStroke, Level::Soft, kThreeTakes},
        {"drilling", Drilling, Level::Soft, kThreeTakes},
        {"kilnFlare", KilnFlare, Level::Soft, kThreeTakes},
        {"waterSplash", WaterSplash, Level::Loud},
    };
}

}  // namespace tide::synth
