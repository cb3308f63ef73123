#pragma once

#include <functional>
#include <vector>

#include "engine/animation/clip.h"

namespace tide {

/// Where a fist is, from the waist and in the chest's space, and how it holds a blade that starts out upright.
struct Hand {
    Vec3 position;
    float pitch = 0;  ///< Tips the blade forward.
    float yaw = 0;    ///< Then swings it to the right.
    float twist = 0;  ///< Turns the edge to the right, about the blade itself.

    Quat Rotation() const;
    /// The same for the other hand.
    Hand Mirrored() const { return {{-position.x, position.y, position.z}, pitch, -yaw, -twist}; }
};

/// Where a sole is on the ground, in the figure's space.
struct Foot {
    Vec3 position;
    float pitch = 0;  ///< Points the toes down.
};

/// A two-legged figure as a puppeteer would place it; elbows and knees follow, and the head keeps looking ahead.
/// Angles are Euler angles: x leans forward, y turns right, z leans left.
struct Pose {
    Vec3 shift;   ///< Moves the whole figure,
    Vec3 topple;  ///< after tipping it about the ground between its feet.
    Vec3 hips;    ///< An offset; the feet stay behind.
    Vec3 pelvis;
    Vec3 chest;
    Vec3 head;
    Hand right{{0.39f, -0.07f, 0.08f}, 62, 50, -75};
    Hand left = right.Mirrored();
    float twoHanded = 0;  ///< At 1 the left hand holds the same haft as the right.
    Foot rightFoot{{0.15f, 0, 0}};
    Foot leftFoot{{-0.15f, 0, 0}};
};

enum class BodyPart { Whole, UpperBody };

/// A clip that passes through the poses and ends with the last.
Clip Animate(const std::vector<Keyframe<Pose>>& keys, BodyPart part = BodyPart::Whole);
/// A looping clip; `poseAt` is given an angle in radians that goes round once.
Clip AnimateCycle(float seconds, const std::function<Pose(float angle)>& poseAt);

}  // namespace tide
