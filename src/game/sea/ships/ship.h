#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "game/sea/data/ship_data.h"

namespace tide {

class GamePlayController;
class RigidBody;

/// What the player's ship and the enemy's have in common: how they turn, gather way, sway, collide and sink.
class Ship : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    ShipType shipType = ShipType::PlayerShip;
    Ref<Object> target;  ///< The opposing ship that its cannons fire at.
    bool isAlive = false;

    float maxSpeed = 5;         ///< Units a second.
    float acceleration = 3;     ///< Units a second squared.
    float deceleration = 3;     ///< Units a second squared.
    float rotationSpeed = 120;  ///< Degrees a second.

    Ref<Object> visualRoot;
    float swayAmplitude = 0.3f;  ///< Degrees.
    float swayFrequency = 1;     ///< Radians a second.

    float restitutionForce = 2;         ///< The impulse that throws it back from a collision head on.
    float collisionFreezeTime = 0.5f;   ///< Seconds, after a collision head on.
    float collisionFreezeTimeSide = 2;  ///< Seconds, after one in the side.
    float collisionRockAmplitude = 15;  ///< Degrees.
    float collisionRockFrequency = 2;   ///< Cycles a second.

    Prefab destructionEffect;
    std::vector<Ref<Object>> firePlaces;  ///< Switched on when it sinks.

    virtual float HealthFraction() const = 0;
    float CurrentSpeed() const { return currentSpeed_; }
    bool IsFrozen() const { return isFrozen_; }
    void DoCameraShake(float duration, float strength);

protected:
    enum class Impact { None, Frontal, Side };

    void SetSail();
    // These three act for one fixed step.
    void TurnToward(Vec3 direction);
    void ChangeSpeed(float goal, float rate);
    void MakeWay();
    void Sway();

    /// Only a hard enough contact with the other side counts.
    Impact Judge(const Contact& contact) const;
    /// Freezes the ship while its model rocks about `rest`, and leaves the model there.
    Routine Reel(Impact impact, Quat rest);
    void Sink();

    Ref<RigidBody> rb_;
    float currentSpeed_ = 0;
    bool isFrozen_ = false;
};

}  // namespace tide
