/*
 * Moves a model along timed legs. Hops between two places write world positions, while a toss into
 * a holder writes local ones, so its goal travels with the holder.
 */
#include "game/core/common/goods_flight.h"

#include "engine/math/random.h"

namespace tide {
namespace {

/// Blends the directions and the lengths of two vectors apart.
Vec3 Swing(Vec3 from, Vec3 to, float t) {
    // Parallel vectors have a zero cross product and so no axis to turn about; they are blended
    // straight.
    const Vec3 axis = Normalized(Cross(from, to));
    if (axis == Vec3(0)) return Lerp(from, to, t);
    // Direction and length blend separately: from (2, 0, 0) to (0, 4, 0), t = 0.5 turns by 45
    // degrees and gives a length of 3.
    return AngleAxis(Angle(from, to) * t, axis) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Routine FlyLocalLeg(Ref<Object> model, Vec3 from, Vec3 to) {
    constexpr float kSeconds = 0.1f;
    return Tween(kSeconds, [=](float t) {
        if (model) model->SetLocalPosition(Lerp(from, to, t));
    });
}

}  // namespace

Routine FlyLeg(Ref<Object> model, Vec3 from, Vec3 to, float seconds, bool curved) {
    return Tween(seconds, [=](float t) {
        // At t = 1 the curve gives way to Lerp, so the leg ends on `to` itself and not on a
        // rounded rotation.
        if (model) model->SetPosition(curved && t < 1 ? Swing(from, to, t) : Lerp(from, to, t));
    });
}

Routine FlyHop(Ref<Object> model, Hop hop) {
    const Vec3 top = hop.start + kUp * hop.height;
    co_await FlyLeg(model, hop.start, top, hop.legSeconds, hop.curved);
    // The model may have been destroyed during the rise, and then `onTop` is not called either.
    if (!model) co_return;
    if (hop.onTop) hop.onTop();
    co_await FlyLeg(model, top, hop.finish, hop.legSeconds, hop.curved);
}

Routine FlyInto(Ref<Object> model, Ref<Object> holder, Vec3 toss) {
    if (!model || !holder) co_return;
    model->SetParent(holder);
    const Vec3 start = model->LocalPosition();
    const Vec3 top = start + toss * static_cast<float>(Variety().Range(2, 5));
    co_await FlyLocalLeg(model, start, top);
    co_await FlyLocalLeg(model, top, {});
}

}  // namespace tide
