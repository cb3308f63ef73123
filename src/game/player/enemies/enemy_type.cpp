/*
 * Passes a hit to whichever component holds the target's health. DealDamage reads the kind from
 * the EnemyType on the object, and HandTo looks the matching component up and calls it. The answer
 * tells whether one was found, not whether any health was lost.
 */
#include "game/player/enemies/enemy_type.h"

#include "game/player/enemies/boss_script.h"
#include "game/player/enemies/enemy_script.h"
#include "game/player/fixtures/destroyable_object.h"
#include "game/player/fixtures/loot_box.h"
#include "game/player/fixtures/wall_script.h"
#include "game/player/towers/cannon_script.h"

namespace tide {
namespace {

template <class Receiver>
bool HandTo(Object& target, int damage) {
    Receiver* receiver = target.Get<Receiver>();
    if (receiver) receiver->TakeDamage(damage);
    return receiver != nullptr;
}

}  // namespace

bool DealDamage(Object& target, int damage) {
    const EnemyType* type = target.Get<EnemyType>();
    if (!type) return false;
    switch (type->enemyType) {
        case EnemyKind::Bot:
        case EnemyKind::Mob: return HandTo<EnemyScript>(target, damage);
        // BossScript is tried only when there is no EnemyScript, so a boss with both is hurt once.
        case EnemyKind::Boss: return HandTo<EnemyScript>(target, damage) || HandTo<BossScript>(target, damage);
        case EnemyKind::Cannon: return HandTo<CannonScript>(target, damage);
        case EnemyKind::Wall:
        case EnemyKind::Base: return HandTo<WallScript>(target, damage);
        case EnemyKind::LootBox: return HandTo<LootBox>(target, damage);
        case EnemyKind::DestroyableObject: break;
    }
    // A destroyable object takes its hit through GetHit, so HandTo, which calls TakeDamage,
    // doesn't fit.
    DestroyableObject* destroyable = target.Get<DestroyableObject>();
    if (destroyable) destroyable->GetHit(damage);
    return destroyable != nullptr;
}

}  // namespace tide
