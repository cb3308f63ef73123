#pragma once

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tide {

// These start out as zero, or as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
constexpr float Square(float value) {
    return value * value;
}

/// Halves go to the even neighbour. Saturates instead of overflowing.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// Blends numbers, vectors or colours; `t` is held to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// Where `value` lies between `from` and `to`, held to 0..1.
float InverseLerp(float from, float to, float value);
/// Wraps `value` into 0..length.
float Repeat(float value, float length);
float MoveTowards(float current, float target, float maxDelta);
/// The shortest turn from one heading to another, -180..180.
float DeltaAngle(float from, float to);
/// Chases `target` like a critically damped spring that needs about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
/// Smooth noise in 0..1.
float PerlinNoise(float x, float y);

float Length(Vec2 vector);
float Length(Vec3 vector);
float SqrLength(Vec3 vector);
float Dot(Vec3 a, Vec3 b);
Vec3 Cross(Vec3 a, Vec3 b);
float Distance(Vec3 a, Vec3 b);
float SqrDistance(Vec3 a, Vec3 b);
/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
/// The vector without its height.
constexpr Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
Vec3 ClampLength(Vec3 vector, float maxLength);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
float Angle(Vec3 from, Vec3 to);
/// Positive when the turn is clockwise, seen from the tip of `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis = kUp);
/// The compass heading of a direction: 0 is forward, 90 is right.
float Heading(Vec3 direction);

/// Turns about z, then x, then y.
Quat Euler(float x, float y, float z);
Quat Euler(Vec3 angles);
/// Each angle comes back in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Points z along `forward`. Any direction is safe; zero gives the identity.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// `t` is held to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);
float Angle(Quat from, Quat to);

}  // namespace tide
