#pragma once

#include "engine/math/color.h"
#include "engine/scene/prefab.h"

namespace tide {

class ParticleEffect;

/// The particle effects that the whole game shares. Each root has a `ParticleEffect`; scale the object to size it.
namespace effects {

// These play once and destroy themselves: `Instantiate(effects::Poof(), position)`.

/// A white cloud, two units across, for whatever appears or vanishes.
Prefab Poof();
Prefab HitSparks();
/// Splinters of wood, stone or leaf.
Prefab Chips(Color color);
/// Shoots along the object's forward axis.
Prefab MuzzleFlash();
/// About five units across.
Prefab Explosion();
Prefab Splash();
/// A small ring of dust at the feet.
Prefab Dust();
/// Earth thrown up by something that breaks out of the ground, or slams into it.
Prefab GroundUp();
Prefab Sparkle(Color color = Color::Hex(0xFFE27A));
/// These two rise around a figure that stands at the object's position.
Prefab LevelUp();
Prefab Heal();
Prefab Confetti();

// These loop until they are stopped.

Prefab Smoke(Color color = Color::Hex(0xE8E8EE));
/// A camp fire's flames, about a unit high.
Prefab Fire();
/// Stars that twinkle about something worth having.
Prefab Glitter(Color color = Color::Hex(0xFFE27A));
/// A thin streak of vapour left in the air by something that flies.
Prefab Contrail();
/// Foam left on the water by a moving hull.
Prefab Wake();
/// Streaks left in the air by a swung blade.
Prefab SwingTrail();

/// Builds an effect into a prefab as a child that waits for `Play` and can be played again and again.
ParticleEffect& Attach(const Prefab& effect, Object& parent, Vec3 localPosition = {});

}  // namespace effects
}  // namespace tide
