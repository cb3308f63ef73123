/*
 * Advances the enlisted animators once a frame and poses the on-demand ones near the view before
 * drawing. The `listed_` flag ties Enlist to the cleanup in Update: it keeps an animator from
 * being listed twice, and it is cleared on removal so that enabling can list it again.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

bool IsNearView(const Mat4& viewProjection, Vec3 position) {
    // In clip space, and enough for a giant or a long shadow to reach into the picture.
    constexpr float kMargin = 16;
    const Vec4 clip = viewProjection * Vec4(position, 1);
    // Compares before dividing by w, so the margin is in clip units: at w = 10, an x of 25 passes,
    // as 25 < 26.
    return std::max(std::abs(clip.x), std::abs(clip.y)) < clip.w + kMargin;
}

}  // namespace

void Animation::Update() {
    const float gameDelta = Time::Delta();
    const float realDelta = Time::RealDelta();
    // By index, as an event may enable more animators.
    for (std::size_t index = 0; index < animators_.size(); ++index) {
        Animator* animator = animators_[index];
        if (animator && animator->IsLive()) animator->Update(animator->realTime ? realDelta : gameDelta);
    }
    // Runs after the loop, so that removal can't shift entries still to be updated.
    std::erase_if(animators_, [](const Ref<Animator>& animator) {
        if (animator) animator->listed_ = animator->IsLive();
        return !animator || !animator->listed_;
    });
}

void Animation::PoseForDrawing() {
    const Vec2 screen = Camera::ScreenSize();
    const Mat4 viewProjection = Camera::Main().ViewProjection(screen.x / screen.y);
    for (Animator* animator : animators_) {
        if (!animator || !animator->IsLive() || !animator->posesOnDemand) continue;
        if (IsNearView(viewProjection, animator->object().Position())) animator->Pose();
    }
}

void Animation::Enlist(Animator& animator) {
    if (!animator.listed_) animators_.emplace_back(animator);
    animator.listed_ = true;
}

}  // namespace tide
