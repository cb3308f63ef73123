/*
 * Each update picks the leading virtual camera, lets it track its target, then writes its pose,
 * lens and far clip to the main camera. When the lead changes, the main camera's state is frozen
 * and the view eases from it to the new leader. A shake only stores its strength and fade rate,
 * which later updates use up.
 */
#include "engine/camera/camera_director.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/math/curve.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

constexpr float kShakeFrequency = 22;

/// Wanders within about one unit of the origin, across the view.
Vec3 Wobble(float phase) {
    return Vec3(PerlinNoise(phase, 0.37f) - 0.5f, PerlinNoise(7.71f, phase) - 0.5f, 0) * 4.0f;
}

}  // namespace

void CameraDirector::Update() {
    VirtualCamera* leader = Leader();
    if (!leader) return;
    Camera& camera = Camera::Main();
    if (leader != leader_) {
        blendStart_ = camera;
        // Without a living previous leader there is nothing to blend from, so the view cuts.
        blended_ = leader_ && leader->blendSeconds > 0 ? 0 : 1;
        leader_ = leader;
    } else if (leader->snap_) {
        // Has to come before `Track`, which clears the flag.
        blended_ = 1;
    }
    if (blended_ < 1) blended_ += Time::Delta() / leader->blendSeconds;

    const Vec2 screen = Camera::ScreenSize();
    leader->Track(screen.x / screen.y);

    const Object& rig = leader->object();
    const bool aims = leader->lookAt && leader->lookAt != leader->follow;
    const Quat rotation = aims ? LookRotation(leader->lookAt->Position() - rig.Position()) : rig.Rotation();
    const float rest = 1 - EaseInOut(blended_);
    camera.rotation = Slerp(rotation, blendStart_.rotation, rest);
    // The tremble is in view space, so the rotation must be set first.
    camera.position = Lerp(rig.Position(), blendStart_.position, rest) + camera.rotation * Tremble(*leader);
    camera.fieldOfView = Lerp(leader->fieldOfView + leader->widening_, blendStart_.fieldOfView, rest);
    camera.farClip = leader->farClip;
}

void CameraDirector::Shake(float amplitude, float seconds) {
    // A weaker shake does not replace what is left of a stronger one.
    if (amplitude < shake_ || seconds <= 0) return;
    shake_ = amplitude;
    shakeFade_ = amplitude / seconds;
}

/// Of equals, the one enabled last.
VirtualCamera* CameraDirector::Leader() const {
    VirtualCamera* leader = nullptr;
    for (VirtualCamera* camera : cameras) {
        if (!leader || camera->priority >= leader->priority) leader = camera;
    }
    return leader;
}

Vec3 CameraDirector::Tremble(const VirtualCamera& leader) {
    // Summed frame by frame, so that a change of frequency carries on without a jump.
    noisePhase_ += leader.noiseFrequency * Time::Delta();
    shake_ = MoveTowards(shake_, 0, shakeFade_ * Time::RealDelta());
    return Wobble(noisePhase_) * leader.noiseAmplitude + Wobble(Time::RealNow() * kShakeFrequency) * shake_;
}

}  // namespace tide
