#pragma once

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "game/core/data/item_instance.h"
#include "game/sea/data/ship_data.h"

namespace tide {

class Animator;
class Image;
class Ship;

/// Decides the sound of the player's shots.
enum class CannonType { Cannon, Turret };

/// A cannon on a ship of either side. It fires by itself whenever its ship's target lies within its arc.
class ShipCannonController : public Component {
public:
    CannonType cannonType = CannonType::Cannon;
    Vec3 offset;  ///< From its mounting point.
    /// Gives the four values below.
    const ItemData_Scriptable* cannonDataScriptable = nullptr;
    int damage = 0;
    float shootingAngle = 45;    ///< Degrees to each side.
    float shootingForce = 20;    ///< The shell's speed.
    float checkInterval = 0.2f;  ///< Seconds.

    Ref<Object> cannon;     ///< Faces the middle of the arc.
    Ref<Object> swivel;     ///< Optional; a child of `cannon` that follows the target within the arc.
    Ref<Object> firePoint;  ///< Shells leave along it.
    Prefab projectilePrefab;
    Ref<Animator> animator;
    ItemPtr cannonInstance;  ///< Only on the player's ship.

    /// Whether the place lies inside the arc with nothing in between but the two ships.
    bool CanShoot(Vec3 targetPos) const;

private:
    void OnStart() override;
    void OnStep() override;

    Routine KeepFiring();
    bool IsFighting() const;
    float BearingOfTarget() const;
    void Fire();

    Ref<Ship> ship_;
};

/// A marking of a cannon's reach, which stays out of sight.
class CannonRangeIndicator : public Component {
public:
    Ref<Image> rangeIndicatorImage;

private:
    void OnStart() override;
};

}  // namespace tide
