#pragma once

#include "engine/scene/prefab.h"

namespace tide {

class RigidBody;

/// Any projectile on land. It ends at the first thing that it touches, and hurts that if it is of the other side.
class BulletScript : public Component {
public:
    /// `Player` and `Arrow` hurt enemies, `Enemy` hurts the player and the squad, `Intro` nobody.
    enum class BulletType { Player, Enemy, Intro, Arrow };
    /// An `Arrow` waits to be thrown; the others fly straight ahead. Both kinds of arrow point along their flight.
    enum class BulletOption { None, Arrow, PlayerArrow };

    int speed = 0;  ///< Units a second; for a thrown arrow, what the way to the target is multiplied by.
    int damage = 0;
    Ref<RigidBody> rb;
    float timer = 0;  ///< Counts down at once and then every second; 0 lasts for ever.
    Prefab sparks;
    BulletType bulletType = BulletType::Player;
    BulletOption bulletOption = BulletOption::None;

    /// Makes a projectile that carries `damage` and passes through `shooter`. Null for a prefab that is none.
    static BulletScript* Fire(const Prefab& prefab, Vec3 position, Quat rotation, int damage, Object* shooter);

    /// Lobs it toward `target`.
    void ArrowShoot(Vec3 target);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnContact(const Contact& contact) override;
    Routine Expire();
};

}  // namespace tide
