/*
 * Creates projectiles, moves them and ends them at their first contact or when their time runs
 * out. `Fire` sets damage and shooter on the new copy; a plain `Arrow` then stays without speed
 * until its owner calls `ArrowShoot`, while the others set off in `OnStart`.
 */
#include "game/player/projectiles/bullet_script.h"

#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "game/core/data/tags.h"
#include "game/player/enemies/defenders.h"
#include "game/player/enemies/enemy_type.h"

namespace tide {
namespace {

constexpr Vec3 kLob{0, 6, 0};

}  // namespace

BulletScript* BulletScript::Fire(const Prefab& prefab, Vec3 position, Quat rotation, int damage, Object* shooter) {
    BulletScript* bullet = prefab ? Instantiate(prefab, position, rotation).GetInChildren<BulletScript>() : nullptr;
    if (!bullet) return nullptr;
    bullet->damage = damage;
    bullet->rb->ignored = shooter;
    return bullet;
}

void BulletScript::OnStart() {
    if (bulletOption != BulletOption::Arrow) rb->SetVelocity(object().Forward() * static_cast<float>(speed));
    Start(Expire());
}

// The first second is taken off before any waiting, so a `timer` of 3 ends the projectile 2
// seconds after its start, and a `timer` of 1 at once.
Routine BulletScript::Expire() {
    while (timer > 0) {
        timer -= 1;
        if (timer <= 0) Destroy(object());
        co_await WaitSeconds(1);
    }
}

void BulletScript::ArrowShoot(Vec3 target) {
    // The push grows with the distance: at `speed` 2, a target 4 units ahead gives 8 forward plus
    // the lob of 6 upward.
    rb->AddForce((target - object().Position()) * static_cast<float>(speed) + kLob, ForceMode::VelocityChange);
}

void BulletScript::OnFrame() {
    // A velocity of zero has no direction to face, so the last rotation is kept.
    if (bulletOption != BulletOption::None && rb->Velocity() != Vec3()) {
        object().SetRotation(LookRotation(rb->Velocity()));
    }
}

void BulletScript::OnContact(const Contact& contact) {
    if (object().IsDoomed()) return;
    Object& other = contact.other.object();
    if (bulletType == BulletType::Enemy) {
        HitDefender(other, damage);
    } else if (bulletType != BulletType::Intro && other.HasTag(tags::kEnemy)) {
        DealDamage(other, damage);
    }
    if (sparks) Instantiate(sparks, object().Position(), other.Rotation());
    Destroy(object());
}

}  // namespace tide
