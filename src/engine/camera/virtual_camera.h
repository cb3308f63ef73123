#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace tide {

/// Several objects framed as one: keeps its own object at their centre, for a virtual camera to follow.
class TargetGroup : public Component {
public:
    struct Member {
        Ref<Object> target;
        float weight = 1;  ///< Its pull on the centre; 0 leaves it out.
        float radius = 0;
    };

    std::vector<Member> members;

    void AddMember(Object& target, float weight = 1, float radius = 0);
    /// The weighted centre of the members that exist and are active, or the group's own position without any.
    Vec3 Center() const;
};

/// A way of looking at the scene. The live one with the highest priority drives the main camera, which blends
/// over when another takes its place. It looks along its object's rotation, unless `lookAt` is something other than
/// what it follows.
class VirtualCamera : public Component {
public:
    int priority = 0;
    Ref<Object> follow;
    Ref<Object> lookAt;
    Vec3 offset;             ///< From the followed object to the point kept in the middle of the view.
    float distance = 20;     ///< From that point back to the camera.
    float damping = 0.3f;    ///< Seconds to all but catch up with the followed object.
    float fieldOfView = 40;  ///< Vertical, in degrees.
    float farClip = 200;
    float noiseAmplitude = 0;   ///< Of a continuous tremble, in world units.
    float noiseFrequency = 10;  ///< Trembles a second.
    float blendSeconds = 0.6f;  ///< To take over from another virtual camera.

    // To keep a followed `TargetGroup` in view, the lens widens first, and then the camera backs away.
    float minGroupFieldOfView = 1;
    float maxGroupFieldOfView = 0;  ///< 0 leaves the lens alone.
    float maxDistance = 0;
    float maxDollyIn = 0;  ///< How much nearer than `distance` it may come to a small group.

    /// Skips the damping and any blend once, as after a teleport. Loading a scene does this too.
    void Snap() { snap_ = true; }

private:
    friend class CameraDirector;

    struct Framing {
        float distance = 0;
        float fieldOfView = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Track(float aspect);
    Framing Frame(const TargetGroup& group, float aspect) const;

    Vec3 focus_;
    float currentDistance_ = 0;
    float widening_ = 0;  ///< Degrees that framing a group adds to the field of view.
    bool snap_ = true;
};

/// Jolts the view, whichever virtual camera is live: `amplitude` world units, fading out over `seconds` of real time.
void ShakeCamera(float amplitude, float seconds);

}  // namespace tide
