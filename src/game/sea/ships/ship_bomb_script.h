#pragma once

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

namespace tide {

/// A cannon's shell. It bursts on whatever it meets first, and hurts every ship within `radius`.
class ShipBombScript : public Component {
public:
    Prefab explosion;
    Prefab waterSplash;
    float radius = 1;
    int power = 0;

private:
    void OnCreate() override;
    void OnContact(const Contact& contact) override;

    void Strike(Object& hit);
};

}  // namespace tide
