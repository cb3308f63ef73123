#pragma once

#include "game/sea/ships/ship.h"

namespace tide {

class SeaBattleController;
class ShipCannonController;
class ShipController;

/// A raiders' ship: sails to a station near the player, turns a broadside, stands a while, and picks another station.
class EnemyShipController : public Ship {
public:
    ShipData_Scriptable* shipData = nullptr;
    int maxHealth = 0;
    int currentHealth = 0;
    Vec3 offset;  ///< From its spawn point to where it starts.

    Vec3 attackPosition;
    float avoidDistance = 5;    ///< It is on station within this distance of `attackPosition`.
    float maxStandingTime = 5;  ///< Seconds at rest on one station.
    Ref<ShipCannonController> leftCannon;
    Ref<ShipCannonController> rightCannon;

    EnemyShipController();

    void TakeDamage(int damage);
    float HealthFraction() const override { return static_cast<float>(currentHealth) / static_cast<float>(maxHealth); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnContact(const Contact& contact) override;

    void SailToStation();
    void GiveUpIfBlocked();
    void HoldStation();
    Vec3 BroadsideHeading() const;
    void PickAttackPosition();

    Ref<SeaBattleController> seaBattleController_;
    Ref<ShipController> playerShipController_;
    float standingStillTimer_ = 0;
    float blockedTimer_ = 0;
    Vec3 lastHeadway_;
};

}  // namespace tide
