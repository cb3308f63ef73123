/*
 * Turns world points into pixels, pixels into rays, and the camera's pose into a clip matrix, with
 * one focal length shared by the first two.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/statics.h"
#include "engine/platform/platform.h"

namespace tide {
namespace {

/// How many pixels one unit covers at a distance of one.
float FocalLength(const Camera& camera, Vec2 screen) {
    // With a 90 degree view on a screen 1000 pixels high, 500 / tan(45°) gives 500.
    return screen.y / 2 / std::tan(Radians(camera.fieldOfView) / 2);
}

}  // namespace

Camera& Camera::Main() {
    return Static<Camera>();
}

Vec2 Camera::ScreenSize() {
    // Each side is at least 1, so dividing by the size stays finite.
    return glm::max(Platform::Current().GetDisplay().Size(), 1);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec2 screen = ScreenSize();
    const Vec3 local = glm::inverse(rotation) * (point - position);
    // Only the divisor is clamped. The returned z keeps its sign, which tells callers that a point
    // is behind.
    return {screen / 2.0f + Vec2(local) * (FocalLength(*this, screen) / std::max(local.z, 1e-4f)), local.z};
}

Ray Camera::ScreenRay(Vec2 screenPoint) const {
    const Vec2 screen = ScreenSize();
    return {position, rotation * Normalized(Vec3(screenPoint - screen / 2.0f, FocalLength(*this, screen)))};
}

Mat4 Camera::ViewProjection(float aspect) const {
    const Mat4 view = glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position);
    return glm::perspective(Radians(fieldOfView), aspect, nearClip, farClip) * view;
}

}  // namespace tide
