#pragma once

#include "engine/scene/prefab.h"

namespace tide {

/// Goes off on meeting an enemy or the ground: kills raiders outright, and damages turrets and breakables.
class BombScript : public Component {
public:
    Prefab explosion;
    float radius = 0;
    int power = 0;  ///< Damage to what it does not kill outright.

private:
    void OnContact(const Contact& contact) override;
    void Explode();
    void Blast(Object& target);
};

}  // namespace tide
