/*
 * Holds the GLSL sources as strings, together with the prelude that gives them their version,
 * shared constants, frame uniforms and helpers. The sources carry no version line of their own, so
 * the prelude has to be put in front of each. Names such as `viewProjection`, `Fog` and `Wave`
 * come from there, and the vertex layouts and varyings must agree between the stages that are
 * paired.
 */
#include "engine/render/shaders.h"

#include <fmt/core.h>

namespace tide {
namespace {

// The block must keep the order of `FrameUniforms`. Made up of a matrix and whole vec4s, it has no
// std140 padding to allow for. `Fog` is 0 up to the start of the range and 1 from its end on.
// `Wave` is 1 at phase 0, 0 at 0.25 and -1 at 0.5.
constexpr const char* kFrameBlock = R"(
precision highp float;

layout(std140) uniform Frame {
    mat4 viewProjection;
    vec4 eye, toSun, sunColor, ambientColor, fogColor, fogRange, ground, screen;
    vec4 lampPlaces[kMaxLamps];
    vec4 lampColors[kMaxLamps];
};

float Fog(float depth) {
    return clamp((depth - fogRange.x) * fogRange.y, 0.0, 1.0);
}

// Rises and falls smoothly between -1 and 1, once for each unit: a sine at a fraction of the price.
vec2 Wave(vec2 phase) {
    vec2 ramp = abs(fract(phase) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}
)";

}  // namespace

std::string ShaderPrelude() {
    // The version has to be the very first line. The reaches are printed with a decimal, as 12.0,
    // because GLSL ES does not turn integers into floats by itself. The frame block goes in as an
    // argument, so its braces are not taken for format fields.
    return fmt::format(
        "#version 300 es\n#define kMaxLamps {}\n#define kChartReach {:.1f}\n#define kSurfReach {:.1f}\n{}", kMaxLamps,
        kChartReach, kSurfReach, kFrameBlock);
}

namespace shaders {

// A lamp fades to nothing at its range: halfway there, `reach` is about 0.75 and its square 0.56.
// Lamps skip only surfaces that are both near the ground's height and facing almost straight up.
// The tiny addition keeps a zero normal from dividing by zero. `covering` is 1 for lit and unlit
// vertices and 0 for additive ones, whose `added.w` is 2: they write no alpha and fade to black in
// fog, not to its colour. Colours leave multiplied by their alpha.
const char* const kModelVertex = R"(
layout(location = 0) in vec3 world;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 albedo;
layout(location = 3) in vec4 added;
out vec4 color;

vec3 LampLight(vec3 facing) {
    vec3 light = vec3(0.0);
    for (int i = 0; i < kMaxLamps; ++i) {
        vec3 toLamp = lampPlaces[i].xyz - world;
        float squared = dot(toLamp, toLamp) + 0.01;
        float reach = max(1.0 - squared * lampPlaces[i].w, 0.0);
        light += lampColors[i].rgb * (reach * reach * (0.6 + 0.4 * dot(facing, toLamp) * inversesqrt(squared)));
    }
    // The ground has its pools instead.
    return light * max(step(ground.y + 0.13, world.y), step(facing.y, 0.9));
}

void main() {
    vec3 facing = normal * inversesqrt(dot(normal, normal) + 1e-12);
    gl_Position = viewProjection * vec4(world, 1.0);

    // The sky is brightest overhead and behind the player, which keeps faces in the shade apart.
    vec3 light = ambientColor.rgb * (0.88 + dot(facing, vec3(-0.04, 0.12, -0.1)));
    light += sunColor.rgb * max(dot(facing, toSun.xyz), 0.0) + LampLight(facing);
    light = mix(light, vec3(1.0), min(added.w, 1.0));

    float covering = step(added.w, 1.5);
    vec3 shaded = mix(albedo.rgb * light + added.rgb, fogColor.rgb * covering, Fog(gl_Position.w));
    color = vec4(shaded, covering) * albedo.a;
})";

const char* const kShadowVertex = R"(
layout(location = 0) in vec3 world;

void main() {
    gl_Position = viewProjection * vec4(world, 1.0);
})";

// The vertex's number alone picks the corner: 0 to 3 give lower left, upper left, lower right and
// upper right, the order of a triangle strip. No vertex buffer is needed. A depth of -1 lies on
// the near plane.
const char* const kAreaVertex = R"(
uniform vec4 area;  // In clip space: the lower left corner, then the upper right.

void main() {
    gl_Position = vec4(mix(area.xy, area.zw, vec2(gl_VertexID >> 1, gl_VertexID & 1)), -1.0, 1.0);
})";

// Pushes each vertex outward on the screen instead of in the world. `across` is the direction in
// which the normal moves the projected point, measured in pixels so that a wide screen does not
// skew it, then brought to length one. Multiplying by `gl_Position.w` cancels the later
// perspective division, so the line is as wide far away as close by. The small addition covers
// normals that point straight along the view.
const char* const kOutlineVertex = R"(
layout(location = 0) in vec3 world;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 albedo;
layout(location = 3) in vec4 added;
uniform vec4 inflation;
out vec4 color;

void main() {
    gl_Position = viewProjection * vec4(world + normalize(eye.xyz - world) * 0.4, 1.0);
    vec4 outward = viewProjection * vec4(normal, 0.0);
    vec2 across = (outward.xy - outward.w * gl_Position.xy / gl_Position.w) * screen.xy;
    across *= inversesqrt(dot(across, across) + 1e-9);
    gl_Position.xy += across * added.w * inflation.xy * gl_Position.w;
    color = vec4(albedo.rgb, 1.0);
})";

const char* const kColorFragment = R"(
in vec4 color;
out vec4 pixel;

void main() {
    pixel = color;
})";

const char* const kUniformFragment = R"(
uniform vec4 color;
out vec4 pixel;

void main() {
    pixel = color;
})";

// The sheet follows the eye, but `place` carries world coordinates, so the waves and shores stay
// put while the camera moves over them.
const char* const kSeaVertex = R"(
uniform vec4 extent;  // The height, and half the width.
out vec3 place;       // x and z in the world, then the depth.

void main() {
    vec2 corner = eye.xz + (vec2(gl_VertexID >> 1, gl_VertexID & 1) * 2.0 - 1.0) * extent.y;
    gl_Position = viewProjection * vec4(corner.x, extent.x, corner.y, 1.0);
    place = vec3(corner, gl_Position.w);
})";

const char* const kSeaFragment = R"(
uniform sampler2D chart;
uniform sampler2D ripples;  // Red: soft swells. Green: a net of bright lines.
uniform vec4 chartArea, deepColor, shallowColor, foamColor;
in vec3 place;
out vec4 pixel;

float Edge(float value, float sharpness) {
    return clamp(value * sharpness + 0.5, 0.0, 1.0);
}

void main() {
    float time = eye.w;
    vec2 wobble = Wave(place.yx * 0.17 + time * vec2(0.16, 0.21));
    vec2 ripple = texture(ripples, (place.xy + wobble * 0.22 + time * vec2(0.12, 0.2)) * 0.055).rg;
    float swell = ripple.r - 0.5;
    vec2 charted = texture(chart, (place.xy - chartArea.xy) * chartArea.zw).rg;
    float shore = charted.g * kSurfReach;

    float depth = clamp((charted.r * kChartReach + swell * 2.0) / (kChartReach - 1.0), 0.0, 1.0);
    vec3 water = mix(shallowColor.rgb, deepColor.rgb, depth * (2.0 - depth)) * (1.0 + swell * 0.1);
    float nearby = clamp(1.6 - place.z * 0.016, 0.0, 1.0);
    float glint = Edge(ripple.g + swell * 0.9 + wobble.x * 0.08 - 0.74, 5.0) * (0.24 - 0.08 * depth) * nearby;

    float sharpness = 420.0 / place.z;
    float lap = 0.42 + 0.13 * Wave(vec2(time * 0.22 + swell)).x + swell * 0.45;
    float rim = Edge(lap - shore, sharpness);
    float crest = abs(fract(shore * 0.62 + time * 0.22 + swell * 0.5) - 0.5);
    float breaker = Edge(0.17 - shore * 0.062 + swell * 0.24 - crest, sharpness * 0.8) * clamp((kSurfReach - shore) * 0.6, 0.0, 0.6);
    float sandbar = max(1.0 - shore * 0.5, 0.0) * 0.28;

    water = mix(water, foamColor.rgb, max(max(rim, breaker), glint + sandbar));
    pixel = vec4(mix(water, fogColor.rgb, Fog(place.z)), 1.0);
})";

// Finds which way an edge runs, and blurs along it alone. Fetches are what a software rasteriser pays for, so each
// pixel of a block of four looks only at its own outer corner, and the derivatives compare the four.
const char* const kSmoothingFragment = R"(
uniform sampler2D scene;
out vec4 pixel;

vec4 Near(vec2 offset) {
    return texture(scene, (gl_FragCoord.xy + offset) * screen.zw);
}

void main() {
    float brightness = dot(Near(fract(gl_FragCoord.xy * 0.5) * 2.0 - 1.0).rg, vec2(0.4, 0.6));
    vec2 along = vec2(-dFdy(brightness), dFdx(brightness));
    along *= 0.7 / (max(abs(along.x), abs(along.y)) + 0.012);
    pixel = (Near(along) + Near(-along)) * 0.5;
})";

// Multiplies the colour by its alpha for both canvas fragment shaders, so half-clear white arrives
// as 0.5 in all four channels. `edge` rides along in `spot.z` and matters only to the distance
// field.
const char* const kCanvasVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 fill;
layout(location = 3) in float edge;
uniform mat4 toClip;
out vec4 color;
out vec3 spot;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    color = vec4(fill.rgb * fill.a, fill.a);
    spot = vec3(uv, edge);
})";

const char* const kTextureFragment = R"(
uniform sampler2D image;
in vec4 color;
in vec3 spot;
out vec4 pixel;

void main() {
    pixel = color * texture(image, spot.xy);
})";

// Dividing by the field's change per pixel turns it into a distance in pixels, which gives an edge
// about one pixel soft at any scale. With an edge at 0.5 and a change of 0.1 per pixel, a value of
// 0.53 covers 0.8. The lower limit prevents a division by zero where the field is level.
const char* const kDistanceFieldFragment = R"(
uniform sampler2D image;
in vec4 color;
in vec3 spot;
out vec4 pixel;

void main() {
    float field = texture(image, spot.xy).a;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.004);
    pixel = color * clamp((field - spot.z) / perPixel + 0.5, 0.0, 1.0);
})";

}  // namespace shaders
}  // namespace tide
