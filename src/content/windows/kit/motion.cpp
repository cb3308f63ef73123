/*
 * Small components that animate or hide their own object, started by being enabled or driven by
 * each frame.
 */
#include "content/windows/kit/motion.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/curve.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

constexpr float kPopSeconds = 0.22f;

}  // namespace

void PopIn::Play() {
    // Stops a running pop first, so two tweens never set the scale at once.
    popping_.Stop();
    if (!object().IsActive()) return;
    // Shrinks at once, so the full size does not show before the tween's first step.
    object().SetLocalScale(fromScale);
    popping_ = Start(TweenReal(
        kPopSeconds, [this](float t) { object().SetLocalScale(fromScale + (1 - fromScale) * EaseOutBack(t)); }));
}

void PopIn::OnDisable() {
    popping_.Stop();
    // An object hidden in mid-pop would otherwise keep its partial scale.
    object().SetLocalScale(1);
}

void Fleeting::OnEnable() {
    After(seconds_, [this] { object().SetActive(false); });
}

void IdleMotion::OnFrame() {
    // One swing takes 2π / 5, about 1.26 seconds; a full turn at 18 degrees a second takes 20.
    const float swing = std::sin(Time::RealNow() * 5);
    switch (kind_) {
        case Kind::Pulse: return object().SetLocalScale(1 + 0.07f * swing);
        case Kind::Bob: return object().SetLocalPosition({0, 6 * swing, 0});
        case Kind::Turn: return object().SetLocalRotation(Euler(0, 0, Time::RealNow() * -18));
    }
}

}  // namespace tide
