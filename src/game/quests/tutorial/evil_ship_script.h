#pragma once

#include "engine/scene/prefab.h"

namespace tide {

/// The raiders' ship of the first chapter, whose turret wrecks the player's own.
class EvilShipScript : public Component {
public:
    Ref<Object> turretGo;  ///< Its animator has the trigger "Shoot".
    Ref<Object> turretShootPosition;
    Ref<Object> captain;  ///< On deck, while he is not ashore.
    Prefab turretShoot;
    Prefab explosion;  ///< For whatever it hits.

    /// Takes aim for two seconds, and fires.
    Routine TurretShoot();
};

}  // namespace tide
