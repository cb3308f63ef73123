#pragma once

// How goods are seen to change hands: up, and then down to where they are going. A flight ends early when its model
// is destroyed.

#include <functional>

#include "engine/scene/object.h"

namespace tide {

/// The way that a model takes between two places.
struct Hop {
    Vec3 start;
    Vec3 finish;
    float height = 2;         ///< How far it rises straight above `start`.
    float legSeconds = 0.2f;  ///< For the rise, and again for the rest.
    bool curved = false;      ///< Swings around the world's origin instead of going straight.
    std::function<void()> onTop{};
};

/// One stretch of a way; `curved` is as in `Hop`.
Routine FlyLeg(Ref<Object> model, Vec3 from, Vec3 to, float seconds, bool curved);
Routine FlyHop(Ref<Object> model, Hop hop);
/// Hangs the model from `holder`, so that it follows one who walks on, and tosses it in: first a few
/// units along `toss`, in the holder's own space.
Routine FlyInto(Ref<Object> model, Ref<Object> holder, Vec3 toss = kUp);

}  // namespace tide
