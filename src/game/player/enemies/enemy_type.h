#pragma once

#include "engine/scene/component.h"

namespace tide {

/// Names the kind of anything hostile that can be damaged. It shares an object with the collider, the tag "Enemy"
/// and the component that holds the health.
class EnemyType : public Component {
public:
    enum class _EnemyType { Bot, Cannon, Wall, LootBox, Boss, Base, Mob, DestroyableObject };

    _EnemyType enemyType;

    explicit EnemyType(_EnemyType kind = _EnemyType::Bot) : enemyType(kind) {}
};

using EnemyKind = EnemyType::_EnemyType;

/// Hands a hit to the component that the target's kind names. False when there is none to take it.
bool DealDamage(Object& target, int damage);

}  // namespace tide
