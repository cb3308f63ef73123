#include "engine/feedback/feedback_player.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/math/curve.h"
#include "engine/platform/platform.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

/// Sits on the object that it scales, so that punches from several players share one idea of its size at rest.
class Puncher final : public Component {
public:
    void Punch(const feedback::ScalePunch& punch) {
        const Vec3 strength = punch.strength * Vec3(1, punch.squash ? -1 : 1, 1);
        running_.Stop();
        running_ = Start(TweenReal(punch.seconds, [this, strength](float t) { Swell(strength * Wobble(t)); }));
    }

private:
    /// Out, back past the start, and out again a little; its first peak is about 1.
    static float Wobble(float t) { return 1.4f * std::sin(3 * kPi * t) * Square(1 - t); }

    void OnDisable() override { Swell({}); }

    /// When something else has set the scale since the last frame, that becomes the size at rest.
    void Swell(Vec3 amount) {
        if (object().LocalScale() != shown_) rest_ = object().LocalScale();
        shown_ = rest_ + rest_ * amount;
        object().SetLocalScale(shown_);
    }

    RoutineHandle running_;
    Vec3 rest_{1};
    Vec3 shown_{1};
};

/// Lives apart from the players and across scenes, so that time always gets back to full speed.
class TimeSlower final : public Component {
public:
    static TimeSlower& Instance() {
        Ref<TimeSlower>& instance = Static<Ref<TimeSlower>>();
        if (!instance) {
            Object& host = Object::Create("SlowMotion");
            host.KeepAcrossScenes();
            instance = host.Add<TimeSlower>();
        }
        return *instance;
    }

    void Slow(feedback::SlowMotion slowMotion) {
        if (!running_.IsRunning()) scale_ = 1;
        running_.Stop();
        running_ = Start(TweenReal(slowMotion.seconds, [this, slowMotion](float t) {
            if (Time::Scale() != scale_) return running_.Stop();
            scale_ = t < 1 ? Lerp(slowMotion.timeScale, 1.0f, EaseIn(EaseIn(t))) : 1;
            Time::SetScale(scale_);
        }));
    }

private:
    RoutineHandle running_;
    float scale_ = 1;  ///< What the time scale is unless something else has set it.
};

struct StepRunner {
    Object& owner;

    void operator()(const feedback::CameraShake& shake) const { ShakeCamera(shake.amplitude, shake.seconds); }
    void operator()(const feedback::SlowMotion& slowMotion) const { TimeSlower::Instance().Slow(slowMotion); }
    void operator()(const feedback::Haptic& haptic) const {
        Platform::Current().Vibrate(haptic.strength, haptic.seconds);
    }
    void operator()(const feedback::Action& action) const { action(); }

    void operator()(const feedback::ScalePunch& punch) const {
        Object& target = punch.target ? *punch.target : owner;
        Puncher* puncher = target.Get<Puncher>();
        (puncher ? *puncher : target.Add<Puncher>()).Punch(punch);
    }
};

}  // namespace

void FeedbackPlayer::Play() {
    for (const feedback::Step& step : steps) std::visit(StepRunner{object()}, step);
}

}  // namespace tide
