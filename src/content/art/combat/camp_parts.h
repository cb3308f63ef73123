#pragma once

// Pieces that forts, camps and towers of both sides are made from.

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace tide {

class MeshBuilder;

namespace camp {

/// A sharpened log standing on `base`.
void Stake(MeshBuilder& b, Vec3 base, float radius, float height);
/// A pole with a swallow-tailed flag that flies toward +x.
void Flag(MeshBuilder& b, Vec3 base, float height, Color color);
/// The raiders' emblem, flat, seen from -z; `size` is its width.
void SkullEmblem(MeshBuilder& b, Vec3 center, float size);
void Barrel(MeshBuilder& b, Vec3 base, float radius, float height, Color staves);
/// A striped ridge tent whose door looks toward -z; `size` is its width, height and depth.
void Tent(MeshBuilder& b, Vec3 base, Vec3 size, Color stripe, Color otherStripe);
/// A ring of merlons standing on `base`.
void Battlements(MeshBuilder& b, Vec3 base, float radius, int count);

}  // namespace camp
}  // namespace tide
