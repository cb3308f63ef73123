#pragma once

#include "engine/math/shapes.h"

namespace tide {

/// The one point of view from which the scene is drawn. It outlives scenes, and virtual cameras drive it.
/// Screen positions are pixels from the bottom-left corner.
class Camera {
public:
    Vec3 position{0, 11, -11};
    Quat rotation = Euler(45, 0, 0);
    float fieldOfView = 55;  ///< Vertical, in degrees.
    float nearClip = 0.5f;
    float farClip = 200;

    static Camera& Main();
    static Vec2 ScreenSize();

    Vec3 Forward() const { return rotation * kForward; }
    Vec3 Right() const { return rotation * kRight; }
    Vec3 Up() const { return rotation * kUp; }

    /// The level direction in which a joystick, with y up the screen, points; zero for a stick at rest.
    Vec3 GroundDirection(Vec2 stick) const {
        return Normalized(Normalized(Flat(Forward())) * stick.y + Normalized(Flat(Right())) * stick.x);
    }

    /// z is the distance in front of the camera; where it is not positive, x and y mean nothing.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ScreenRay(Vec2 screenPoint) const;
    /// From the world to clip space, for a picture of that width over height.
    Mat4 ViewProjection(float aspect) const;
};

}  // namespace tide
