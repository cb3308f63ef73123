#pragma once

#include <vector>

#include "game/sea/data/fleet.h"
#include "game/sea/ships/ship.h"

namespace tide {

class FloatingJoystick;

/// The player's ship at sea, steered with the joystick. Each hit is written into its record at once.
class ShipController : public Ship {
public:
    float maxHealth = 100;
    float currentHealth = 0;
    Prefab damageEffect;
    std::vector<Ref<Object>> cannonPoints;  ///< One for each slot.
    float boundaryMargin = 0.5f;            ///< What `ClampToCamera` keeps from the edges of the view.
    float environmentRecoveryTime = 1;      ///< Seconds that `GlanceOff` takes.
    ShipPtr shipInstance;

    /// Names the ship, and mounts the cannons that are fitted.
    void Init(ShipPtr instance);
    void TakeDamage(float damage);
    float HealthFraction() const override { return currentHealth / maxHealth; }
    void Heal(float healAmount);
    void ClampToCamera();
    /// Stops, and turns away from a surface with that normal.
    Routine GlanceOff(Vec3 normal);

private:
    void OnStart() override;
    void OnStep() override;
    void OnContact(const Contact& contact) override;

    void MountCannon(const ItemPtr& cannon, Object& point);
    void RetargetIfSunk();
    Vec3 WantedDirection() const;
    void SetHealth(float health);

    Ref<FloatingJoystick> joystick_;
    Quat visualStartRot_;  ///< Where its model comes to rest after a collision.
};

}  // namespace tide
