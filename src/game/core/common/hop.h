#pragma once

#include "engine/math/math.h"
#include "engine/scene/routine.h"

namespace tide {

class Object;

/// Makes `thing` a child of `holder` where it is, and flies it 2 to 4 units `outward` and then to the holder's origin,
/// in a fifth of a second. It ends early when the thing is destroyed.
Routine HopInto(Ref<Object> thing, Ref<Object> holder, Vec3 outward = kUp);

}  // namespace tide
