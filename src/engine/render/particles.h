#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace tide {

/// A number drawn anew for each particle.
struct Spread {
    float min = 0, max = min;
};

/// One kind of particle within an effect: when it appears, how it flies and how it looks.
struct Emitter {
    enum class Shape {
        Puff,    ///< A lit, tumbling ball of smoke, dust or spray.
        Chip,    ///< A lit, tumbling splinter.
        Flame,   ///< A ball that shines by itself.
        Spark,   ///< A bright streak along its flight.
        Star,    ///< Four points, facing the camera.
        Cross,   ///< A plus sign, facing the camera.
        Glow,    ///< A soft light that brightens what is behind it.
        Ripple,  ///< A ring lying flat.
    };

    Shape shape = Shape::Puff;
    MeshPtr mesh;  ///< When set, takes the shape's place and tumbles; model it one unit across.

    int burst = 0;    ///< How many appear at once, at the start.
    float rate = 0;   ///< How many appear each second.
    float delay = 0;  ///< Seconds from `Play` to that start.
    Spread lifetime{0.5f};

    Vec3 offset;  ///< From the effect's object, in its space, as are `area` and `direction`.
    Vec3 area;    ///< The radii of the egg within which they appear.
    Vec3 direction = kUp;
    float cone = 180;   ///< Degrees by which they may stray from `direction`.
    bool flat = false;  ///< They leave at right angles to `direction` instead, evenly all around.
    Spread speed;
    float gravity = 0;      ///< Units a second squared; negative rises.
    float drag = 0;         ///< The speed falls to about a third in 1 / `drag` seconds.
    float spin = 180;       ///< Degrees a second, at most.
    bool attached = false;  ///< They move with the effect's object instead of being left behind.

    Spread size{0.3f};  ///< Across.
    Curve sizeOverLife{{0, 0.4f}, {0.2f, 1}, {0.6f, 0.8f}, {1, 0}};
    Gradient colorOverLife{{0, kWhite}};
};

/// Plays a set of emitters. Particles are only worked out when a frame is drawn.
class ParticleEffect : public Drawable {
public:
    std::vector<Emitter> emitters;
    float duration = 0;  ///< Seconds for which emitters keep up their `rate`, unless `loop` is set.
    bool loop = false;
    bool playOnEnable = true;
    bool destroyWhenDone = false;  ///< Its object goes with the last particle.

    /// Starts from the beginning; particles that are in the air stay.
    void Play();
    /// No more appear; those in the air live on.
    void Stop();
    /// Stops, and removes those too.
    void Clear();
    /// True until the last particle is gone.
    bool IsPlaying() const;

    void Submit(DrawList& list) override;

private:
    struct Particle {
        int emitter;
        float birth, lifetime, size, spin;
        Vec3 origin, velocity, axis;
    };

    void OnEnable() override;
    void OnDisable() override;
    float LongestLife() const;
    void CatchUp(float now);
    void Spawn(int emitter, float birth, int index, Vec3 lag);
    void Show(const Particle& particle, float age, DrawList& list) const;

    std::vector<Particle> particles_;
    bool played_ = false;
    float startTime_ = 0, stopTime_ = 0;
    float caughtUpTo_ = 0;  ///< Particles due before this time have been made.
    Vec3 lastPosition_;
};

}  // namespace tide
