#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace tide {

class RigidBody;

/// Makes a piece of scenery bob and roll as if it were afloat.
class ShipFloat : public Component {
public:
    float floatAmplitude = 0.25f;
    float floatFrequency = 1;     ///< Radians a second.
    float rotationAmplitude = 3;  ///< Degrees.
    float rotationSpeed = 0.5f;

private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 startPosition_;
    Quat startRotation_;
    float noiseSeedX_ = 0;
    float noiseSeedZ_ = 0;
};

/// Buoys a rigid body up, the more the deeper it lies.
class WaterSimulation : public Component {
public:
    float waterDensitiy = 0;  ///< The upward force on it when it is under.
    float offsetY = 0;        ///< The level of the water.
    Ref<RigidBody> rb;

private:
    void OnStep() override;
};

}  // namespace tide
