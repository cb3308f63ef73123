#pragma once

#include "engine/scene/component.h"

namespace tide {

/// Springs its object up to full size each time it is shown, paused or not.
class PopIn : public Component {
public:
    float fromScale;

    explicit PopIn(float fromScale = 0.8f) : fromScale(fromScale) {}

    /// Pops again, as a counter does when it changes.
    void Play();

private:
    void OnEnable() override { Play(); }
    void OnDisable() override;

    RoutineHandle popping_;
};

/// Hides its object some time after it was shown.
class Fleeting : public Component {
public:
    explicit Fleeting(float seconds) : seconds_(seconds) {}

private:
    void OnEnable() override;

    float seconds_;
};

/// Keeps an element moving gently, paused or not, to draw the eye.
class IdleMotion : public Component {
public:
    enum class Kind { Pulse, Bob, Turn };

    explicit IdleMotion(Kind kind) : kind_(kind) {}

private:
    void OnFrame() override;

    Kind kind_;
};

}  // namespace tide
