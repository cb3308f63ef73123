#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace tide {

class ParticleEffect;
class Ship;
class Slider;

/// Shows the state of the ship on its object: a wake while under way, health aloft, and a list once it is sunk.
class ShipDressing : public Component {
public:
    std::vector<Ref<ParticleEffect>> wake;
    Ref<Object> overhead;  ///< Holds the two below.
    Ref<Slider> healthBar;
    Ref<Object> targetMark;  ///< Shown while the player's cannons aim at this ship.
    Vec3 wreckOffset;
    Quat wreckRotation;

private:
    void OnStart() override;
    void OnFrame() override;

    void ShowWake(bool underWay);

    Ref<Ship> ship_;
    Ref<Ship> playerShip_;
    bool underWay_ = false;
};

}  // namespace tide
