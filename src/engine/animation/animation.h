#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace tide {

class Animator;

/// The engine service that plays every live `Animator`.
class Animation {
public:
    /// Once a frame, after the routines: advances the animators and fires their events.
    void Update();
    /// Before drawing: poses the animators that pose on demand, unless they are far out of view.
    void PoseForDrawing();

    void Enlist(Animator& animator);

private:
    std::vector<Ref<Animator>> animators_;
};

}  // namespace tide
