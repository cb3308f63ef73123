/*
 * Describes the game's particle effects as prefabs. Small helpers return ready-made emitters,
 * curves and gradients; each public function combines them with emitters of its own and hands the
 * list to Once, for effects that play and then remove themselves, or to Looping, for effects that
 * keep running. Nothing is emitted here: the prefab's function adds a ParticleEffect to the root
 * object when the prefab is placed. Attach is the other way in, for an owner that wants to keep an
 * effect and start it itself.
 */
#include "content/art/effects.h"

#include <utility>

#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particles.h"

namespace tide::effects {
namespace {

using Shape = Emitter::Shape;

// The prefab keeps the emitter list and copies it into each object it sets up, so one prefab can
// be placed many times. `duration` stays 0 for effects made purely of bursts; LevelUp and Heal
// pass one because their Rising emitters work by rate and need a span of time to emit in.
Prefab Once(std::string name, std::vector<Emitter> emitters, float duration = 0) {
    return {std::move(name), [emitters = std::move(emitters), duration](Object& root) {
                auto& effect = root.Add<ParticleEffect>();
                effect.emitters = emitters;
                effect.duration = duration;
                effect.destroyWhenDone = true;
            }};
}

// Leaves destroyWhenDone alone, so whoever places a looping effect also decides when it ends.
Prefab Looping(std::string name, std::vector<Emitter> emitters) {
    return {std::move(name), [emitters = std::move(emitters)](Object& root) {
                auto& effect = root.Add<ParticleEffect>();
                effect.emitters = emitters;
                effect.loop = true;
            }};
}

Gradient Plain(Color color) {
    return {{0, color}};
}

Gradient Fading(Color color) {
    return {{0.3f, color}, {1, color.WithAlpha(0)}};
}

// Keeps 85% of the size until 60% of life and then drops to nothing, so pieces vanish by shrinking
// and need no fade in their colour.
Curve Shrinking() {
    return {{0, 1}, {0.6f, 0.85f}, {1, 0}};
}

// A single glow that swells from 70% to full size in the first 30% of its life. Designated
// initializers, here and below, must follow the order in which Emitter declares its fields; those
// left out keep Emitter's defaults.
Emitter Flash(Color color, float size, float seconds, Vec3 offset = {}) {
    return {.shape = Shape::Glow,
            .burst = 1,
            .lifetime = {seconds},
            .offset = offset,
            .size = {size},
            .sizeOverLife = {{0, 0.7f}, {0.3f, 1}},
            .colorOverLife = Fading(color)};
}

// One ring that opens quickly and then slows: at size 7 it starts at 1.05, reaches 5.25 at 40% of
// its life and 7 at the end. `delay` lets a second ring follow the first.
Emitter Shockwave(Color color, float size, float seconds, float delay = 0) {
    return {.shape = Shape::Ripple,
            .burst = 1,
            .delay = delay,
            .lifetime = {seconds},
            .offset = {0, 0.15f, 0},
            .size = {size},
            .sizeOverLife = {{0, 0.15f}, {0.4f, 0.75f}, {1, 1}},
            .colorOverLife = Fading(color)};
}

Emitter Sparks(Color color, int count, float speed) {
    return {.shape = Shape::Spark,
            .burst = count,
            .lifetime = {0.2f, 0.4f},
            .speed = {speed * 0.6f, speed},
            .gravity = 6,
            .drag = 5,
            .size = {0.1f, 0.16f},
            .sizeOverLife = Shrinking(),
            .colorOverLife = {{0, kWhite}, {0.4f, color}}};
}

Emitter Debris(Color color, int count, float speed) {
    return {.shape = Shape::Chip,
            .burst = count,
            .lifetime = {0.5f, 0.8f},
            .area = Vec3(0.2f),
            .cone = 55,
            .speed = {speed * 0.6f, speed},
            .gravity = 18,
            .spin = 700,
            .size = {0.22f, 0.42f},
            .sizeOverLife = Shrinking(),
            .colorOverLife = Plain(color)};
}

// `flat` keeps the puffs spreading along the ground, and the strong drag stops them soon after a
// fast start. Gravity is negative, so they lift a little as they slow.
Emitter DustRing(Color color, int count, float speed, float size) {
    return {.burst = count,
            .lifetime = {0.4f, 0.65f},
            .offset = {0, 0.12f, 0},
            .flat = true,
            .speed = {speed * 0.7f, speed},
            .gravity = -1.5f,
            .drag = 5,
            .size = {size * 0.6f, size},
            .colorOverLife = Plain(color)};
}

// Emits by rate, not in a burst, so inside Once it needs a duration. `attached` keeps the
// particles with a target that moves, and only stars are given a spin.
Emitter Rising(Shape shape, Color color, float rate) {
    return {.shape = shape,
            .rate = rate,
            .lifetime = {0.6f, 0.9f},
            .offset = {0, 0.7f, 0},
            .area = {0.9f, 0.6f, 0.9f},
            .cone = 8,
            .speed = {1.5f, 3},
            .spin = shape == Shape::Star ? 120.0f : 0,
            .attached = true,
            .size = {0.3f, 0.5f},
            .colorOverLife = Plain(color)};
}

/// A flat patch, which a ripple's turn lays on the water.
void ModelFoam(MeshBuilder& b) {
    // A disc is built lying flat, so it is stood upright here for the ripple's own turn to lay it
    // down again. Its radius of 0.5 makes it one unit across, so an emitter's size is the patch's
    // width.
    b.At({}, {-90, 0, 0}, [&] { b.Disc({}, 0.5f, 7); });
}

}  // namespace

Prefab Poof() {
    const Emitter cloud{.burst = 11,
                        .lifetime = {0.45f, 0.75f},
                        .offset = {0, 0.6f, 0},
                        .area = Vec3(0.35f),
                        .cone = 110,
                        .speed = {1.8f, 3.8f},
                        .gravity = -2,
                        .drag = 6,
                        .size = {0.9f, 1.45f}};
    return Once("Poof", {cloud, DustRing(kWhite, 9, 7, 0.55f)});
}

Prefab HitSparks() {
    const Emitter impact{.shape = Shape::Star,
                         .burst = 1,
                         .lifetime = {0.14f},
                         .spin = 400,
                         .size = {1.4f},
                         .sizeOverLife = {{0, 0.6f}, {0.3f, 1}, {1, 0.2f}}};
    return Once("HitSparks", {impact, Sparks(palette::kGold, 9, 9), Flash(palette::kFire.Shade(0.6f), 1.6f, 0.15f)});
}

Prefab Chips(Color color) {
    // Two bursts, the second 30% of the way to white, give nine pieces in two tones, since an
    // emitter has one gradient for all its particles.
    return Once("Chips", {Debris(color, 5, 6), Debris(Lerp(color, kWhite, 0.3f), 4, 5)});
}

// Blast and smoke go out along kForward and the flash sits 0.2 ahead, so the object must be placed
// at the muzzle and turned the way the weapon points.
Prefab MuzzleFlash() {
    const Emitter blast{.shape = Shape::Flame,
                        .burst = 5,
                        .lifetime = {0.07f, 0.13f},
                        .direction = kForward,
                        .cone = 14,
                        .speed = {2, 9},
                        .drag = 8,
                        .size = {0.25f, 0.42f},
                        .sizeOverLife = Shrinking(),
                        .colorOverLife = {{0, kWhite}, {0.4f, palette::kFlame}, {1, palette::kFire}}};
    const Emitter smoke{.burst = 3,
                        .delay = 0.04f,
                        .lifetime = {0.3f, 0.5f},
                        .direction = kForward,
                        .cone = 25,
                        .speed = {1.5f, 4},
                        .gravity = -3,
                        .drag = 5,
                        .size = {0.2f, 0.34f}};
    return Once("MuzzleFlash", {blast, smoke, Flash(palette::kLamp, 1.6f, 0.1f, {0, 0, 0.2f})});
}

Prefab Explosion() {
    const Emitter fireball{
        .shape = Shape::Flame,
        .burst = 14,
        .lifetime = {0.35f, 0.6f},
        .offset = {0, 0.6f, 0},
        .area = Vec3(0.5f),
        .cone = 105,
        .speed = {4, 11},
        .gravity = -4,
        .drag = 7,
        .size = {1, 1.9f},
        .colorOverLife = {{0, kWhite}, {0.2f, palette::kFlame}, {0.55f, palette::kFire}, {1, palette::kDanger}}};
    // Starts 0.15 seconds late, while the fireball is still burning, and outlives it: the last
    // puff can go at 0.15 + 1.3 = 1.45 seconds, against 0.6 for the flames. It pales from dark
    // iron to light stone as it thins.
    const Emitter smoke{.burst = 10,
                        .delay = 0.15f,
                        .lifetime = {0.8f, 1.3f},
                        .offset = {0, 1, 0},
                        .area = Vec3(0.8f),
                        .cone = 80,
                        .speed = {3, 6},
                        .gravity = -2.5f,
                        .drag = 4,
                        .size = {0.9f, 1.6f},
                        .colorOverLife = {{0, palette::kIronDark}, {0.4f, palette::kSmoke}, {1, palette::kStoneLight}}};
    return Once("Explosion", {fireball, smoke, Sparks(palette::kGold, 14, 20), Debris(palette::kCharcoal, 8, 11),
                              Shockwave(palette::kFlame, 7, 0.4f), Flash(palette::kFire.Shade(0.7f), 5, 0.14f, kUp)});
}

Prefab Splash() {
    // Thrown up at 4 to 8 against a gravity of 17, the fastest drops peak after roughly 8 / 17 =
    // 0.47 seconds, so they are seen to fall as well as rise.
    const Emitter column{.burst = 12,
                         .lifetime = {0.5f, 0.85f},
                         .area = {0.3f, 0, 0.3f},
                         .cone = 22,
                         .speed = {4, 8},
                         .gravity = 17,
                         .size = {0.3f, 0.65f},
                         .colorOverLife = {{0.4f, palette::kFoam}, {1, palette::kShallows}}};
    return Once("Splash", {column, DustRing(palette::kFoam, 8, 5, 0.5f), Shockwave(palette::kFoam, 3.6f, 0.8f),
                           Shockwave(palette::kFoam, 2.4f, 0.8f, 0.25f)});
}

Prefab Dust() {
    return Once("Dust", {DustRing(palette::kPlaster, 6, 2.6f, 0.36f)});
}

Prefab GroundUp() {
    return Once("GroundUp", {Debris(palette::kSoil, 12, 8), DustRing(palette::kDirt, 10, 6, 0.8f)});
}

Prefab Sparkle(Color color) {
    const Emitter stars{.shape = Shape::Star,
                        .burst = 8,
                        .lifetime = {0.35f, 0.6f},
                        .speed = {2.5f, 4.5f},
                        .gravity = -2,
                        .drag = 5,
                        .size = {0.3f, 0.55f},
                        .colorOverLife = {{0, kWhite}, {0.5f, color}}};
    return Once("Sparkle", {stars, Flash(color.Shade(0.4f), 1.6f, 0.25f)});
}

Prefab LevelUp() {
    // Reuses the rising column but makes its particles faster, shorter-lived and thinner, so they
    // read as streaks among the slower stars. Over the 0.8 second duration, a rate of 36 gives
    // about 29 of them.
    Emitter rays = Rising(Shape::Spark, palette::kFlame, 36);
    rays.speed = {4, 7};
    rays.lifetime = {0.35f, 0.55f};
    rays.size = {0.1f, 0.17f};
    return Once("LevelUp",
                {rays, Rising(Shape::Star, palette::kGold, 22), Shockwave(palette::kFlame, 5, 0.6f),
                 Shockwave(kWhite, 3.6f, 0.6f, 0.2f), Flash(palette::kLamp.Shade(0.35f), 4, 0.6f, kUp)},
                0.8f);
}

Prefab Heal() {
    const Color mint = Lerp(palette::kSuccess, kWhite, 0.35f);
    return Once("Heal", {Rising(Shape::Cross, mint, 16), Shockwave(mint, 2.8f, 0.6f)}, 0.55f);
}

Prefab Confetti() {
    std::vector<Emitter> scraps;
    // One emitter for each colour, because the gradient belongs to the emitter. Five colours with
    // bursts of 7 make 35 scraps.
    for (const Color color : {palette::kGold, palette::kDanger, palette::kFriend, palette::kSuccess, kWhite}) {
        scraps.push_back({.shape = Shape::Chip,
                          .burst = 7,
                          .lifetime = {1.1f, 1.6f},
                          .offset = kUp,
                          .cone = 45,
                          .speed = {8, 15},
                          .gravity = 3.5f,
                          .drag = 3.5f,
                          .spin = 800,
                          .size = {0.18f, 0.28f},
                          .sizeOverLife = Shrinking(),
                          .colorOverLife = Plain(color)});
    }
    return Once("Confetti", std::move(scraps));
}

Prefab Smoke(Color color) {
    // The colour never fades, so the size curve has to bring each puff in and out, from 30% up to
    // full and down to 0. At 3.5 a second and a life of about 1.8, some six puffs show at once.
    return Looping("Smoke", {{.rate = 3.5f,
                              .lifetime = {1.5f, 2.1f},
                              .area = Vec3(0.08f),
                              .direction = {0.2f, 1, 0},
                              .cone = 12,
                              .speed = {0.9f, 1.2f},
                              .spin = 60,
                              .size = {0.45f, 0.75f},
                              .sizeOverLife = {{0, 0.3f}, {0.55f, 1}, {1, 0}},
                              .colorOverLife = Plain(color)}});
}

Prefab Fire() {
    const Emitter flames{.shape = Shape::Flame,
                         .rate = 18,
                         .lifetime = {0.45f, 0.7f},
                         .offset = {0, 0.1f, 0},
                         .area = {0.2f, 0.05f, 0.2f},
                         .cone = 12,
                         .speed = {0.5f, 0.9f},
                         .gravity = -2.5f,
                         .size = {0.34f, 0.55f},
                         .sizeOverLife = {{0, 0.7f}, {0.2f, 1}, {1, 0}},
                         .colorOverLife = {{0.1f, palette::kFlame}, {0.5f, palette::kFire}, {1, palette::kDanger}}};
    // Few and long-lived beside the flames: 3 a second for about 0.9 seconds keeps two or three in
    // the air, against about ten flames.
    const Emitter embers{.shape = Shape::Spark,
                         .rate = 3,
                         .lifetime = {0.7f, 1.1f},
                         .area = Vec3(0.2f),
                         .cone = 25,
                         .speed = {1.4f, 2.2f},
                         .size = {0.05f, 0.08f},
                         .colorOverLife = Plain(palette::kFlame)};
    return Looping("Fire", {flames, embers});
}

Prefab Glitter(Color color) {
    return Looping("Glitter", {{.shape = Shape::Star,
                                .rate = 4,
                                .lifetime = {0.5f, 0.9f},
                                .offset = {0, 0.4f, 0},
                                .area = Vec3(0.7f),
                                .cone = 10,
                                .speed = {0.2f, 0.6f},
                                .spin = 90,
                                .size = {0.25f, 0.45f},
                                .colorOverLife = {{0, kWhite}, {0.6f, color}}}});
}

Prefab Wake() {
    // Uses its own mesh in place of the ripple's usual one. The patches lie at 0.12 and the
    // swell's rings at 0.15, so the two layers do not share a plane.
    const Emitter foam{.shape = Shape::Ripple,
                       .mesh = SharedMesh("Foam", ModelFoam),
                       .rate = 22,
                       .lifetime = {1.2f, 1.9f},
                       .offset = {0, 0.12f, 0},
                       .area = {0.55f, 0, 0.3f},
                       .flat = true,
                       .speed = {0.5f, 1.3f},
                       .drag = 0.8f,
                       .size = {0.6f, 1.2f},
                       .sizeOverLife = {{0, 0.6f}, {0.25f, 1}, {1, 0.35f}},
                       .colorOverLife = {{0, palette::kFoam.WithAlpha(0.85f)}, {1, palette::kShallows.WithAlpha(0)}}};
    Emitter swell = Shockwave(palette::kFoam.WithAlpha(0.45f), 3.6f, 1.3f);
    // Shockwave is built as a single burst, so the burst is cleared and a rate set to turn it into
    // a steady run of rings. With 2.5 a second living 1.3 seconds, about three are open at a time.
    swell.burst = 0;
    swell.rate = 2.5f;
    return Looping("Wake", {foam, swell});
}

Prefab Contrail() {
    // The puffs hardly move by themselves; the trail comes from the object travelling on while
    // they stay behind.
    return Looping("Contrail", {{.rate = 45,
                                 .lifetime = {0.7f, 1.1f},
                                 .area = Vec3(0.12f),
                                 .speed = {0.1f, 0.4f},
                                 .size = {0.5f, 0.8f},
                                 .colorOverLife = {{0, kWhite.WithAlpha(0.6f)}, {1, kWhite.WithAlpha(0)}}}});
}

Prefab SwingTrail() {
    // The high rate keeps the streak unbroken: at 10 units a second, flames are born about 0.07
    // apart, less than their starting size of 0.16.
    return Looping(
        "SwingTrail",
        {{.shape = Shape::Flame, .rate = 140, .lifetime = {0.16f}, .size = {0.16f}, .sizeOverLife = {{0, 1}, {1, 0}}}});
}

// Places the effect under `parent` and returns its component with automatic play turned off, so
// the caller has to start it. Clearing destroyWhenDone lets even a prefab made by Once outlast its
// first run and be played again. The result of Get is dereferenced unchecked, so the prefab must
// put a ParticleEffect on its root, as Once and Looping do. The reference is good only while the
// placed object lives.
ParticleEffect& Attach(const Prefab& effect, Object& parent, Vec3 localPosition) {
    // Nothing reads this object; it is here for its lifetime, which covers the placement and both
    // flag changes, so keep it first.
    const Wiring wiring;
    auto& particles = *Place(effect, localPosition, 0, &parent).Get<ParticleEffect>();
    particles.playOnEnable = false;
    particles.destroyWhenDone = false;
    return particles;
}

}  // namespace tide::effects
