/*
 * Bobs scenery about its starting pose with a sine wave and noise, and lifts rigid bodies by how
 * deep they lie.
 */
#include "game/sea/ships/floating.h"

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace tide {

void ShipFloat::OnStart() {
    startPosition_ = object().Position();
    startRotation_ = object().Rotation();
    noiseSeedX_ = Variety().Range(0.0f, 100.0f);
    noiseSeedZ_ = Variety().Range(0.0f, 100.0f);
}

void ShipFloat::OnFrame() {
    const float now = Time::Now();
    // Noise of 0.5 leaves it level, and 0.75 gives 2 * 0.75 - 1 = 0.5, which is 1.5 degrees at an
    // amplitude of 3.
    const auto tilt = [&](float seed) { return rotationAmplitude * (2 * PerlinNoise(seed, now * rotationSpeed) - 1); };
    Vec3 position = object().Position();
    position.y = startPosition_.y + floatAmplitude * std::sin(now * floatFrequency);
    object().SetPosition(position);
    object().SetRotation(startRotation_ * Euler(tilt(noiseSeedX_), 0, tilt(noiseSeedZ_)));
}

void WaterSimulation::OnStep() {
    // With water at 0 and a height of 1, a centre at 0.5 gives 0, at 0 gives 0.5, and at -0.5 or
    // lower gives 1.
    const float submersion = Clamp01(offsetY - object().Position().y + object().LocalScale().y / 2);
    rb->AddForce(kUp * submersion * waterDensitiy);
    rb->drag = rb->angularDrag = submersion * 2;
}

}  // namespace tide
