// Blows, shots and explosions, on land and at sea.

#include "content/sounds/catalogue.h"
#include "content/sounds/foley.h"
#include "content/sounds/instruments.h"

namespace tide::synth {
namespace {

// A layer in a `Mix` is a wave, its gain and the second at which it starts, the last two being
// optional. Here the second whoosh begins at 0.09 s, while the first is still sounding, and ends
// at 0.23 s.
Wave Swing() {
    return Mix({{Whoosh({450, 1900}, 0.2f)}, {Whoosh({1300, 500}, 0.14f), 0.4f, 0.09f}});
}

Wave MeleeHit() {
    const Wave smack = Noise(0.13f).LowPass({4200, 500}).Strike(0.001f);
    // The drive comes after the mix and distorts the sum, so a change to one layer's gain also
    // changes how hard the others are driven.
    return Mix({{Thump(260, 0.15f)}, {smack}, {Snap(2600), 0.5f}}).Drive(1.8f);
}

Wave PlayerHit() {
    // The voice comes 25 ms late, so that the blow is heard before the cry.
    return Mix({{Thump(200, 0.12f), 0.8f}, {Snap(1200, 0.05f), 0.6f}, {Voice({250, 160}, 640, 0.22f), 1, 0.025f}});
}

Wave GroundImpact() {
    return Mix(
        {{Thump(160, 0.24f)}, {Noise(0.22f).LowPass({1100, 160}).Strike(), 0.9f}, {Debris(1400, 0.3f), 0.25f, 0.04f}});
}

Wave SpiderHiss() {
    const Wave hiss = Noise(0.5f).BandPass({4600, 2800}, 3).Tremolo({38, 24}, 0.8f).Swell(0.06f, 0.35f);
    const Wave screech =
        Tone(Shape::Saw, {1100, 720}, 0.3f, {.semitones = 2, .rate = 31}).BandPass(1900).Swell(0.04f, 0.2f);
    return Mix({{hiss}, {screech, 0.5f, 0.03f}});
}

Wave BowRelease() {
    return Mix({{Pluck(165, 0.26f, 16)}, {Snap(1700, 0.02f), 0.6f}, {Whoosh({3200, 1300}, 0.2f), 0.5f, 0.02f}});
}

Wave PistolShot() {
    return Mix({{Blast(6000, 0.2f)}, {Tone(Shape::Triangle, {900, 200}, 0.07f).Strike(), 0.5f}}).Reverb(0.12f, 0.4f);
}

Wave RifleShot() {
    return Mix({{Blast(8500, 0.3f)}, {Snap(3400, 0.06f), 0.9f}, {Clang(1400, 0.05f), 0.12f, 0.22f}})
        .Reverb(0.22f, 0.8f);
}

Wave BlunderbussShot() {
    const Wave pellets = Crackle(0.25f, 260).BandPass(3600, 1).Strike();
    // The snap is over at 0.02 s and the blast begins at 0.025 s, so the click stands on its own
    // before the powder goes off.
    return Mix({{Snap(2800, 0.02f), 0.3f}, {Blast(3800, 0.55f), 1, 0.025f}, {pellets, 0.5f, 0.04f}})
        .Reverb(0.15f, 0.6f);
}

Wave Ricochet() {
    return Mix({{Clang(2300, 0.13f)},
                {Tone(Shape::Sine, {3300, 1400}, 0.26f, {.semitones = 0.4f, .rate = 45}).Strike(0.02f), 0.4f}});
}

Wave TrapJaws() {
    const Wave spring = Tone(Shape::Triangle, {240, 330}, 0.3f, {.semitones = 2.5f, .rate = 26}).Strike();
    return Mix({{Snap(3000, 0.015f), 0.4f},
                {Clang(610, 0.24f), 1, 0.05f},
                {Thump(220, 0.1f), 0.7f, 0.05f},
                {spring, 0.3f, 0.07f}});
}

Wave TrapSpikes() {
    // The fade-out starts at 0.09 - 0.02 = 0.07 s, the moment the knock and the clang come in, so
    // the slide gives way to the stop.
    const Wave slide = Noise(0.09f).BandPass({1600, 5200}, 4).Swell(0.05f, 0.02f);
    return Mix({{slide, 0.8f}, {Knock(260), 1, 0.07f}, {Clang(2500, 0.2f), 0.45f, 0.07f}});
}

Wave ThrowBomb() {
    const Wave fuse = Crackle(0.6f, 600).HighPass(3500).Swell(0.05f, 0.4f);
    return Mix({{Whoosh({350, 1100}, 0.28f)}, {Bubble({420, 900}, 0.3f), 0.2f, 0.06f}, {fuse, 0.35f}});
}

Wave Explosion() {
    return Mix({{Blast(3600, 1.2f)}, {Debris(1800, 1), 0.25f, 0.12f}}).Reverb(0.2f, 1.1f);
}

Wave Collapse() {
    const Wave rumble = Noise(1).LowPass({700, 150}).Tremolo({16, 7}, 0.6f).Strike(0.02f);
    // The knocks come at growing intervals and with falling gain. Gains multiply through the
    // nested mix below: the last knock ends up at 0.3 * 0.7 = 0.21.
    const Wave beams =
        Mix({{Knock(170)}, {Knock(250), 0.7f, 0.16f}, {Knock(140), 0.6f, 0.35f}, {Knock(310), 0.3f, 0.55f}});
    return Mix({{rumble}, {Debris(900, 1.1f), 0.9f}, {beams, 0.7f}}).Reverb(0.15f, 0.8f);
}

Wave Spawn() {
    // A long swell in and a short one out lead up to the thump: the tone starts to fade at 0.30 s
    // and the thump lands at 0.33 s.
    const Wave rise = Tone(Shape::Triangle, {150, 620}, 0.36f, {.semitones = 1.2f, .rate = 22}).Swell(0.25f, 0.06f);
    return Mix({{rise, 0.6f}, {Whoosh({300, 2400}, 0.4f), 0.7f}, {Thump(260, 0.16f), 1, 0.33f}}).Reverb(0.2f, 0.7f);
}

Wave CannonShot() {
    return Mix({{Blast(2800, 0.75f)}, {Clang(190, 0.4f), 0.3f}}).Reverb(0.2f, 0.9f);
}

Wave ShipCannon() {
    const Wave echo = Blast(700, 0.7f);
    return Mix({{Blast(2000, 0.9f)}, {Whoosh({1500, 600}, 0.5f), 0.15f, 0.1f}, {echo, 0.18f, 0.32f}})
        .Reverb(0.2f, 1.2f);
}

Wave SwivelGun() {
    return Mix({{Blast(4400, 0.32f)}, {Bubble({520, 170}, 0.09f), 0.6f}, {Clang(480, 0.15f), 0.25f}})
        .Reverb(0.15f, 0.7f);
}

Wave HullHit() {
    return Mix({{Blast(2400, 0.5f)}, {Knock(150), 0.7f}, {Debris(1300, 0.6f), 0.7f, 0.03f}});
}

Wave ShipExplosion() {
    // The fire burns on after the blasts: it starts at 0.2 s and runs to 2.6 s, while the second
    // blast ends at 2.2 s.
    const Wave fire = Crackle(2.4f, 45).BandPass(2000, 0.8f).Swell(0.5f, 1.6f);
    const Wave timbers =
        Tone(Shape::Saw, {46, 24}, 1.1f, {.semitones = 1, .rate = 4}).BandPass(420, 6).Swell(0.3f, 0.6f);
    return Mix({{Blast(4200, 1.6f)}, {Blast(2200, 1.9f), 0.8f, 0.3f}, {fire, 0.22f, 0.2f}, {timbers, 0.25f, 0.9f}})
        .Reverb(0.25f, 1.6f);
}

Wave ShipFalling() {
    // All three layers last 2.6 s and have to be changed together, or one would drop out before
    // the end.
    const Wave engine = Tone(Shape::Saw, {190, 70}, 2.6f).LowPass(900).Tremolo({19, 6}, 0.85f).Swell(0.2f, 0.7f);
    const Wave whistle = Tone(Shape::Sine, {1700, 420}, 2.6f, {.semitones = 0.2f}).Swell(0.5f, 0.5f);
    return Mix({{engine}, {whistle, 0.35f}, {Whoosh({500, 1600}, 2.6f), 0.7f}});
}

Wave WaveStart() {
    // Eight steps of 0.16 s make 1.28 s. The drums have nine steps, so their last stroke falls
    // just as the horn's phrase ends.
    const Wave horn = Phrase(Brass, "D3 - A3 - - - - -", 0.16f).Add(Phrase(Brass, "A3 - D4 - - - - -", 0.16f), 0.6f);
    return Mix({{horn}, {Phrase(WarDrum, "x . x . . . o o x", 0.16f), 0.8f}}).Reverb(0.35f, 1.6f);
}

}  // namespace

// The table holds functions, and `Effect::Render` calls them and then sets the loudness from
// `Level`, so a recipe's overall volume does not matter. An entry with `kThreeTakes` yields three
// clips, such as swing1 to swing3, shifted by 0, -1.3 and 1.4 semitones; one without yields a
// single clip of the bare name. "Blunderbuss" has to repeat `Level::Loud`, as the default is
// `Level::Clear`.
std::vector<Effect> BattleEffects() {
    return {
        {"swing", Swing, Level::Soft, kThreeTakes},
        {"meleeHit", MeleeHit, Level::Clear, kThreeTakes},
        {"playerHit", PlayerHit, Level::Clear, kThreeTakes},
        {"groundImpact", GroundImpact, Level::Soft, kThreeTakes},
        {"spiderHiss", SpiderHiss, Level::Soft, kThreeTakes},
        {"bowRelease", BowRelease, Level::Soft, kThreeTakes},
        {"pistolShot", PistolShot, Level::Clear, kThreeTakes},
        {"rifleShot", RifleShot, Level::Clear, kThreeTakes},
        {"blunderbussShot", BlunderbussShot, Level::Loud, kThreeTakes},
        // The same guns under the names of their items, for `SoundManager::PistolShoot`.
        {"Pistol", PistolShot},
        {"Rifle", RifleShot},
        {"Blunderbuss", BlunderbussShot, Level::Loud},
        {"ricochet", Ricochet, Level::Soft, kThreeTakes},
        {"trapJaws", TrapJaws},
        {"trapSpikes", TrapSpikes, Level::Soft},
        {"throwBomb", ThrowBomb, Level::Soft},
        {"explosion", Explosion, Level::Loud},
        {"collapse", Collapse, Level::Loud},
        {"spawn", Spawn},
        {"cannonShot", CannonShot, Level::Loud},
        {"shipCannon", ShipCannon, Level::Clear, kThreeTakes},
        {"swivelGun", SwivelGun, Level::Clear, kThreeTakes},
        {"hullHit", HullHit, Level::Clear, kThreeTakes},
        {"shipExplosion", ShipExplosion, Level::Loud},
        {"shipFalling", ShipFalling},
        {"waveStart", WaveStart, Level::Loud},
    };
}

}  // namespace tide::synth
