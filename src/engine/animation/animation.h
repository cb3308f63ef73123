#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace tide {

class Animator;

/// The engine service that plays every live `Animator`.
class Animation {
public:
    /// Once a frame, after the routines: advances the animators and fires their events.
    void Update();
    /// Before drawing: poses the animators that pose on demand, where `isInView` accepts their position.
    void PoseForDrawing(const std::function<bool(Vec3)>& isInView);

    void Enlist(Animator& animator);

private:
    std::vector<Ref<Animator>> animators_;
};

}  // namespace tide
