/*
 * Runs particle effects whose particles store only their start values, with place, size and colour
 * worked out from their age at each draw. Play sets the clock; each Submit then drops the expired
 * particles, lets CatchUp spawn those that fell due since the last time, and has Show add the
 * visible ones to the draw list. Nothing is stepped from frame to frame, so an effect out of sight
 * costs little and can be filled in when it is seen again.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/stock_meshes.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

float Draw(Spread spread) {
    return Variety().Range(spread.min, spread.max);
}

Vec3 Bearing(const Emitter& emitter, int index) {
    const Quat aim = LookRotation(emitter.direction);
    // The golden angle keeps even a handful of particles from bunching on one side.
    const float around = index * 2.39996f + Variety().Range(0.0f, 0.6f);
    // Even steps in the cosine spread directions evenly over the cone's cap: a cone of 60 degrees
    // draws from 0.5 to 1. A flat emitter takes 0, at right angles to its direction.
    const float along = emitter.flat ? 0 : Variety().Range(std::cos(Radians(emitter.cone)), 1.0f);
    const float aside = std::sqrt(std::max(0.0f, 1 - Square(along)));
    return aim * Vec3(std::cos(around) * aside, std::sin(around) * aside, along);
}

}  // namespace

void ParticleEffect::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) Play();
}

void ParticleEffect::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

void ParticleEffect::Play() {
    played_ = true;
    startTime_ = caughtUpTo_ = Time::Now();
    stopTime_ = std::numeric_limits<float>::infinity();
    lastPosition_ = object().Position();
    // A loop has no end of its own, so its object is destroyed only by way of Stop.
    if (destroyWhenDone && !loop) Destroy(object(), duration + LongestLife());
}

void ParticleEffect::Stop() {
    // The minimum keeps a second Stop from moving the end later.
    stopTime_ = std::min(stopTime_, Time::Now());
    if (destroyWhenDone) Destroy(object(), LongestLife());
}

void ParticleEffect::Clear() {
    played_ = false;
    particles_.clear();
}

bool ParticleEffect::IsPlaying() const {
    const float end = loop ? stopTime_ : std::min(stopTime_, startTime_ + duration);
    // Stays true until the last particle can have died: a duration of 2 and a longest life of 1.5
    // make 3.5 seconds.
    return played_ && Time::Now() <= end + LongestLife();
}

float ParticleEffect::LongestLife() const {
    float longest = 0;
    for (const Emitter& emitter : emitters) longest = std::max(longest, emitter.delay + emitter.lifetime.max);
    return longest;
}

void ParticleEffect::Submit(DrawList& list) {
    constexpr float kReach = 6;
    if (!IsPlaying() && particles_.empty()) return;
    const float now = Time::Now();
    // What remains is younger than its lifetime, so Show can divide by the lifetime and gets a
    // share below 1.
    std::erase_if(particles_, [now](const Particle& particle) { return now - particle.birth >= particle.lifetime; });
    // While out of sight, `caughtUpTo_` stands still, and the gap is made up at the next sighting.
    if (IsPlaying() && list.Sees(object().Position(), kReach * object().WorldScale().x)) CatchUp(now);
    for (const Particle& particle : particles_) Show(particle, now - particle.birth, list);
}

// A particle's place is a formula of its age, so those that fell due while nothing was drawn can be made late.
void ParticleEffect::CatchUp(float now) {
    const Vec3 position = object().Position();
    // One step past now, as the spans include their start but not their end. A burst due at the
    // very moment of Play thus fires in a Submit at that same time, and the next span begins where
    // this one ends, so nothing is spawned twice.
    const float until = std::nextafter(std::min(now, stopTime_), std::numeric_limits<float>::infinity());
    for (int kind = 0; kind < std::ssize(emitters); ++kind) {
        const Emitter& emitter = emitters[kind];
        const float start = startTime_ + emitter.delay;
        if (start >= caughtUpTo_ && start < until) {
            for (int index = 0; index < emitter.burst; ++index) Spawn(kind, start, index, {});
        }
        if (emitter.rate <= 0) continue;
        // Particles that would be dead by now are skipped, which bounds the work after a long time
        // unseen.
        const float from = std::max({start, caughtUpTo_, now - emitter.lifetime.max}) - start;
        const float to = loop ? until - start : std::min(until - start, duration);
        // Births are numbered from the emitter's start, so the rate doesn't depend on the frame
        // rate. At a rate of 10, a span from 0.25 to 0.55 covers indices 3 to 5, born at 0.3, 0.4
        // and 0.5.
        for (int index = CeilToInt(from * emitter.rate); index < CeilToInt(to * emitter.rate); ++index) {
            const float birth = start + index / emitter.rate;
            // Places each birth on the straight line the object has travelled: if it went from x =
            // 0 to 4, a particle born halfway gets a lag of -2 and starts at 2.
            Spawn(kind, birth, index, (lastPosition_ - position) * InverseLerp(now, caughtUpTo_, birth));
        }
    }
    // Set only after the loop, because every emitter needs the old value.
    caughtUpTo_ = until;
    lastPosition_ = position;
}

void ParticleEffect::Spawn(int kind, float birth, int index, Vec3 lag) {
    const Emitter& emitter = emitters[kind];
    Particle particle{.emitter = kind,
                      .birth = birth,
                      .lifetime = Draw(emitter.lifetime),
                      .size = Draw(emitter.size),
                      .spin = Variety().Range(-emitter.spin, emitter.spin),
                      .origin = emitter.offset + Variety().InsideUnitSphere() * emitter.area,
                      .velocity = Bearing(emitter, index % 1000) * Draw(emitter.speed),
                      .axis = Variety().OnUnitSphere()};
    if (Time::Now() - birth >= particle.lifetime) return;
    if (!emitter.attached) {
        // A free particle is fixed in world space at birth. An attached one stays in the object's
        // space and is converted at each draw, so it follows the object.
        particle.origin = object().ToWorld(particle.origin) + lag;
        particle.velocity = object().WorldMatrix() * Vec4(particle.velocity, 0);
    }
    particles_.push_back(particle);
}

void ParticleEffect::Show(const Particle& particle, float age, DrawList& list) const {
    // Particles hold an index, which may be out of range once the list of emitters has been
    // shortened.
    if (particle.emitter >= std::ssize(emitters)) return;
    const Emitter& emitter = emitters[particle.emitter];
    const float scale = std::abs(object().WorldScale().x);
    const float slowing = std::exp(-emitter.drag * age);
    // The integral of a speed that decays exponentially. With a drag of 2, a particle has gone
    // 0.43 of its velocity after 1 second and never passes 0.5. Without drag this would be 0 / 0,
    // so plain age is used.
    Vec3 position = particle.origin + particle.velocity * (emitter.drag > 0 ? (1 - slowing) / emitter.drag : age);
    Vec3 velocity = particle.velocity * slowing;
    if (emitter.attached) {
        position = object().ToWorld(position);
        velocity = object().Rotation() * velocity;
    }
    // Applied after the change to world space, so even attached particles fall straight down. Drag
    // doesn't slow the fall.
    position.y -= emitter.gravity * scale * Square(age) / 2;
    velocity.y -= emitter.gravity * scale * age;

    const float life = age / particle.lifetime;
    Vec3 size(particle.size * scale * emitter.sizeOverLife.Evaluate(life));
    if (size.x <= 0 || !list.Sees(position, size.x)) return;

    const StockMeshes& stock = StockMeshes::Get();
    const Camera& camera = list.GetCamera();
    const Quat facingCamera = camera.rotation * AngleAxis(particle.spin * age, kForward);
    Quat rotation = AngleAxis(particle.spin * (age + 1), particle.axis);
    Material material{.tint = emitter.colorOverLife.Evaluate(life), .unlit = true};
    const MeshPtr* mesh = &stock.ball;
    switch (emitter.shape) {
        case Emitter::Shape::Puff:
            // Half lit, so that the shaded side of a cloud stays light.
            material = {.tint = material.tint,
                        .overlay = (material.tint * list.lighting.OnOpenGround()).WithAlpha(0.5f)};
            break;
        case Emitter::Shape::Chip:
            mesh = &stock.chip;
            material.unlit = false;
            break;
        case Emitter::Shape::Flame: break;
        case Emitter::Shape::Spark:
            mesh = &stock.spark;
            rotation = LookRotation(velocity) * Euler(90, 0, 0);
            // Stretches along the flight, since the rotation lays the mesh's y on the velocity: at
            // a speed of 4 it is 4 times as long.
            size.y *= 2 + Length(velocity) / 2;
            break;
        case Emitter::Shape::Star:
        case Emitter::Shape::Cross:
            mesh = emitter.shape == Emitter::Shape::Star ? &stock.star : &stock.cross;
            rotation = facingCamera;
            break;
        case Emitter::Shape::Glow:
            mesh = &stock.glow;
            rotation = camera.rotation;
            // Brought forward by half its size so that what it surrounds doesn't cut into it.
            position = MoveTowards(position, camera.position, size.x / 2);
            material.additive = true;
            break;
        case Emitter::Shape::Ripple:
            mesh = &stock.ring;
            rotation = Euler(90, 0, 0);
            material.blended = true;
            break;
    }
    // An emitter's own mesh replaces the shape's, but keeps the rotation, size and material that
    // the shape chose.
    list.Add({emitter.mesh ? emitter.mesh : *mesh, Compose(position, rotation, size), material});
}

}  // namespace tide
