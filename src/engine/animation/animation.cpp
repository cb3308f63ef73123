#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace tide {

void Animation::Update() {
    const float gameDelta = Time::Delta();
    const float realDelta = Time::RealDelta();
    // By index, as an event may enable more animators.
    for (std::size_t index = 0; index < animators_.size(); ++index) {
        Animator* animator = animators_[index];
        if (animator && animator->IsLive()) animator->Update(animator->realTime ? realDelta : gameDelta);
    }
    std::erase_if(animators_, [](const Ref<Animator>& animator) {
        if (animator) animator->listed_ = animator->IsLive();
        return !animator || !animator->listed_;
    });
}

void Animation::PoseForDrawing(const std::function<bool(Vec3)>& isInView) {
    for (Animator* animator : animators_) {
        if (!animator || !animator->IsLive() || !animator->posesOnDemand) continue;
        if (isInView(animator->object().Position())) animator->Pose();
    }
}

void Animation::Enlist(Animator& animator) {
    if (!animator.listed_) animators_.emplace_back(animator);
    animator.listed_ = true;
}

}  // namespace tide
