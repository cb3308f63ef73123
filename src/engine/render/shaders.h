#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/math/shapes.h"

namespace tide {

inline constexpr int kMaxLamps = 4;
/// How far out from a shore the sea's chart measures: coarsely in red, for the depth, and finely in green.
inline constexpr float kChartReach = 12;
inline constexpr float kSurfReach = 3.5f;

/// What every shader knows of the frame, laid out as the prelude's `Frame` block is.
struct FrameUniforms {
    Mat4 viewProjection;
    Vec4 eye;  ///< w: the time.
    Vec4 toSun;
    Vec4 sunColor;
    Vec4 ambientColor;
    Vec4 fogColor;
    Vec4 fogRange;               ///< The start, and one over the length.
    Vec4 ground;                 ///< y: its height.
    Vec4 screen;                 ///< The width and height in pixels, and one over each.
    Vec4 lampPlaces[kMaxLamps];  ///< w: one over the range squared.
    Vec4 lampColors[kMaxLamps];
};

/// A corner of a model as the shaders take it in: in its place, and with its material applied.
struct WorldVertex {
    Vec3 position;
    Vec3 normal;  ///< Of any length.
    Vec4 albedo;
    Vec4 added;  ///< w: from 0, lit, to 1, unlit; 2 for additive; for an outline, its width.
};

std::string ShaderPrelude();

// Lighting is worked out for each vertex, which flat faces can afford, so most fragments cost next to nothing.
namespace shaders {

extern const char* const kModelVertex;
extern const char* const kShadowVertex;
/// A rectangle of the screen, the uniform `area`; see `ClipArea`. It is nearer than anything.
extern const char* const kAreaVertex;
extern const char* const kOutlineVertex;
extern const char* const kColorFragment;
extern const char* const kUniformFragment;
extern const char* const kSeaVertex;
extern const char* const kSeaFragment;
extern const char* const kSmoothingFragment;
extern const char* const kCanvasVertex;
extern const char* const kTextureFragment;
extern const char* const kDistanceFieldFragment;

/// The `area` of `kAreaVertex` that covers a rectangle of pixels, whose corner is at the bottom left.
inline Vec4 ClipArea(const Rect& pixels, Vec2 screen) {
    return Vec4(pixels.min / screen, pixels.max / screen) * 2.0f - 1.0f;
}

}  // namespace shaders
}  // namespace tide
