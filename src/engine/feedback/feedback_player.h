#pragma once

#include <functional>
#include <variant>
#include <vector>

#include "engine/scene/component.h"

namespace tide {

/// The steps of a feedback sequence. Their times are real seconds, so they also play in slow motion and in a pause.
namespace feedback {

struct CameraShake {
    float amplitude = 0.25f;  ///< World units.
    float seconds = 0.3f;
};

/// Slows the game and eases it back to full speed. It gives way to anything else that sets the time scale.
struct SlowMotion {
    float timeScale = 0.3f;
    float seconds = 0.7f;
};

/// Makes an object swell and wobble back to its size.
struct ScalePunch {
    float strength = 0.2f;  ///< A fraction of the object's size; a negative one shrinks it first.
    float seconds = 0.3f;
    Ref<Object> target;   ///< The player's own object when empty. Prefer the model to an object with a collider.
    bool squash = false;  ///< Grows shorter as it grows wider, like something soft that was struck.
};

struct Haptic {
    float strength = 0.5f;  ///< 0..1.
    float seconds = 0.03f;
};

/// Anything else, such as a burst of particles or a sound.
using Action = std::function<void()>;

using Step = std::variant<CameraShake, SlowMotion, ScalePunch, Haptic, Action>;

}  // namespace feedback

/// A sequence of effects that make an event felt, all begun together.
///
///     tree.Add<FeedbackPlayer>().steps = {feedback::ScalePunch{.squash = true}, feedback::Haptic{}};
class FeedbackPlayer : public Component {
public:
    std::vector<feedback::Step> steps;

    /// Playing again before the end starts afresh; effects never pile up.
    void Play();
};

}  // namespace tide
