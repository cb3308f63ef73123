/*
 * Scalar, vector and rotation maths on top of GLM and stb_perlin, without any state of its own;
 * the springs keep their velocity in the caller's variable. Degenerate input gets a defined
 * result: Normalized turns a very short vector into zero, and the rotation builders test for that
 * zero and return the identity.
 */
#include "engine/math/math.h"

#include <limits>

#include <stb_perlin.h>

namespace tide {
namespace {

constexpr float kTiny = 1e-5f;

int Saturate(float whole) {
    // Clamping lets NaN through, and converting NaN to int is undefined.
    if (std::isnan(whole)) return 0;
    using Limits = std::numeric_limits<int>;
    // The clamp runs in double because float cannot hold the largest int; it would round up to
    // 2^31 and overflow the cast.
    return static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

// Evaluates the exact motion of a critically damped spring, so a long deltaTime cannot make it
// blow up. From 0 to 10 at rest, with both times 1, stiffness is 2, pull is -20, and the result is
// 10 - 30 * 0.135, about 5.9.
template <class T>
T Spring(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, kTiny);
    const float decay = std::exp(-stiffness * deltaTime);
    const T gap = current - target;
    const T pull = (velocity + gap * stiffness) * deltaTime;
    velocity = (velocity - pull * stiffness) * decay;
    return target + (gap + pull) * decay;
}

}  // namespace

int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}
int FloorToInt(float value) {
    return Saturate(std::floor(value));
}
int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}

float InverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero. Reversed ends work: from 10 to 0, the value 4 gives 0.6.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    // Flooring also wraps negatives: -30 in 360 gives 330. Rounding can make a tiny negative come
    // out as length itself.
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + std::copysign(maxDelta, target - current);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
    // -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Spring(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Spring(current, target, velocity, smoothTime, deltaTime);
}

float PerlinNoise(float x, float y) {
    // Raw noise is centred on 0, so whole-number coordinates give 0.5.
    return Clamp01(0.5f + 0.5f * stb_perlin_noise3(x, y, 0, 0, 0, 0));
}

float Length(Vec2 vector) {
    return glm::length(vector);
}
float Length(Vec3 vector) {
    return glm::length(vector);
}
float SqrLength(Vec3 vector) {
    return glm::dot(vector, vector);
}
float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
float SqrDistance(Vec3 a, Vec3 b) {
    return SqrLength(a - b);
}

Vec2 Normalized(Vec2 vector) {
    return Vec2(Normalized(Vec3(vector, 0)));
}

Vec3 Normalized(Vec3 vector) {
    const float length = Length(vector);
    return length > kTiny ? vector / length : Vec3();
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    return SqrLength(vector) > Square(maxLength) ? Normalized(vector) * maxLength : vector;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    return Distance(current, target) <= maxDistance ? target : current + Normalized(target - current) * maxDistance;
}

float Angle(Vec3 from, Vec3 to) {
    const float cross = Length(Cross(from, to));
    const float dot = Dot(from, to);
    // Using both sine and cosine stays accurate near 0 and 180 degrees, and the vectors need not
    // be unit length.
    return cross == 0 && dot == 0 ? 0 : Degrees(std::atan2(cross, dot));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

float Heading(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

Quat Euler(float x, float y, float z) {
    // Quaternion products apply from right to left, so z acts first.
    return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}
Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 forward = rotation * kForward;
    const float level = Length(Flat(forward));
    Vec3 angles{Degrees(std::atan2(-forward.y, level)), 0, 0};
    if (level > 1e-3f) {
        angles.y = Heading(forward);
        // Pitch scales both heights equally, so it cancels out and leaves the roll.
        angles.z = Degrees(std::atan2(right.y, (rotation * kUp).y));
    } else {
        // Straight up or down, heading and roll are the same turn.
        angles.y = Heading(right) - 90;
    }
    // Without the snap to 0, rounding noise just below zero would come back as almost 360.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-4f ? 0 : Repeat(angle, 360); };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    Vec3 x = Normalized(Cross(up, z));
    // When up is parallel to forward, another reference is needed. Looking straight up uses
    // -kForward and straight down kForward, which keeps x pointing right in both cases.
    if (x == Vec3()) x = Normalized(Cross(std::abs(z.y) < 0.9f ? kUp : kForward * -z.y, z));
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = Angle(current, target);
    // With 90 degrees to go and 30 allowed, t is 1/3. The zero test prevents a division by zero
    // when maxDegrees is negative.
    return angle <= maxDegrees || angle == 0 ? target : Slerp(current, target, maxDegrees / angle);
}

float Angle(Quat from, Quat to) {
    const Quat turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn,
    // 0..180.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

}  // namespace tide
