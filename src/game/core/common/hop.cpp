/*
 * Reparents an object and moves it in two equal legs, out and back in. Both legs write local
 * positions, so the flight keeps up with a moving holder.
 */
#include "game/core/common/hop.h"

#include "engine/math/random.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

constexpr float kLegSeconds = 0.1f;

Routine Glide(Ref<Object> thing, Vec3 from, Vec3 to) {
    return Tween(kLegSeconds, [=](float progress) {
        if (thing) thing->SetLocalPosition(Lerp(from, to, progress));
    });
}

}  // namespace

Routine HopInto(Ref<Object> thing, Ref<Object> holder, Vec3 outward) {
    if (!thing || !holder) co_return;
    thing->SetParent(holder);
    const Vec3 start = thing->LocalPosition();
    // The conjugate of a unit quaternion is its inverse, so this turns `outward` from world axes
    // into the holder's.
    const Vec3 turn = start + glm::conjugate(holder->Rotation()) * outward * static_cast<float>(Random().Range(2, 5));
    co_await Glide(thing, start, turn);
    co_await Glide(thing, turn, {});
}

}  // namespace tide
