#include "engine/camera/virtual_camera.h"

#include <algorithm>
#include <utility>

#include "engine/camera/camera_director.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace tide {
namespace {

/// Seconds that the lens and the distance take to settle; slower than following, so that they do not pump.
constexpr float kFramingDamping = 1.2f;

bool Counts(const TargetGroup::Member& member) {
    return member.weight > 0 && member.target && member.target->IsActive();
}

/// The room that one member needs, as the height of a view that holds it.
struct Extent {
    float halfHeight;
    float depth;  ///< How far beyond the group's centre it lies.
};

std::vector<Extent> ExtentsOf(const TargetGroup& group, Quat view, float aspect) {
    const Vec3 center = group.Center();
    std::vector<Extent> extents;
    for (const TargetGroup::Member& member : group.members) {
        if (!Counts(member)) continue;
        // A member that is fading out needs less and less room.
        const float presence = Clamp01(member.weight);
        const Vec3 seen = glm::conjugate(view) * (member.target->Position() - center) * presence;
        const Vec2 reach = glm::abs(Vec2(seen)) + member.radius * presence;
        extents.push_back({std::max(reach.y, reach.x / aspect), seen.z});
    }
    return extents;
}

/// The share of a gap to close this frame, for a hundredth of it to be left after `seconds`.
float CatchUp(float seconds) {
    return seconds > 0 ? 1 - std::pow(0.01f, Time::Delta() / seconds) : 1;
}

}  // namespace

void TargetGroup::AddMember(Object& target, float weight, float radius) {
    members.push_back({target, weight, radius});
}

Vec3 TargetGroup::Center() const {
    Vec3 sum;
    float weight = 0;
    for (const Member& member : members) {
        if (!Counts(member)) continue;
        sum += member.target->Position() * member.weight;
        weight += member.weight;
    }
    return weight > 0 ? sum / weight : object().Position();
}

void VirtualCamera::OnEnable() {
    Static<CameraDirector>().cameras.push_back(this);
    Scenes::OnLoaded().Subscribe(this, [this](const Scene&) { Snap(); });
    Snap();
}

void VirtualCamera::OnDisable() {
    std::erase(Static<CameraDirector>().cameras, this);
    Scenes::OnLoaded().Unsubscribe(this);
}

void VirtualCamera::Track(float aspect) {
    const bool snap = std::exchange(snap_, false);
    if (!follow) return;

    Framing framing{distance, fieldOfView};
    if (const TargetGroup* group = follow->Get<TargetGroup>()) {
        follow->SetPosition(group->Center());
        framing = Frame(*group, aspect);
    }
    const float settling = snap ? 1 : CatchUp(kFramingDamping);
    focus_ = Lerp(focus_, follow->Position() + offset, snap ? 1 : CatchUp(damping));
    currentDistance_ = Lerp(currentDistance_, framing.distance, settling);
    widening_ = Lerp(widening_, framing.fieldOfView - fieldOfView, settling);
    object().SetPosition(focus_ - object().Forward() * currentDistance_);
}

VirtualCamera::Framing VirtualCamera::Frame(const TargetGroup& group, float aspect) const {
    const std::vector<Extent> extents = ExtentsOf(group, object().Rotation(), aspect);
    float lens = fieldOfView;
    if (maxGroupFieldOfView > 0) {
        for (const auto& [halfHeight, depth] : extents) {
            lens = std::max(lens, 2 * Degrees(std::atan2(halfHeight, distance + depth)));
        }
        lens = std::min(std::max(lens, minGroupFieldOfView), maxGroupFieldOfView);
    }
    float needed = distance - maxDollyIn;
    for (const auto& [halfHeight, depth] : extents) {
        needed = std::max(needed, halfHeight / std::tan(Radians(lens / 2)) - depth);
    }
    return {std::min(needed, std::max(distance, maxDistance)), lens};
}

void ShakeCamera(float amplitude, float seconds) {
    Static<CameraDirector>().Shake(amplitude, seconds);
}

}  // namespace tide
