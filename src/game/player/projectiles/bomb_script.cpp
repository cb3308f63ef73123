/*
 * Sets off one explosion at the first contact with an enemy or the ground, then sorts what stands
 * inside `radius` by its enemy kind to choose between a kill and plain damage. Sound, camera shake
 * and the effect follow, and the bomb destroys itself last.
 */
#include "game/player/projectiles/bomb_script.h"

#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/tags.h"
#include "game/core/interface/feedbacks_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/enemies/enemy_script.h"
#include "game/player/enemies/enemy_type.h"

namespace tide {

void BombScript::OnContact(const Contact& contact) {
    const Object& other = contact.other.object();
    // One step can bring several contacts; the doomed check keeps the later ones from exploding
    // the bomb again.
    if (!object().IsDoomed() && (other.HasTag(tags::kEnemy) || other.HasTag(tags::kGround))) Explode();
}

void BombScript::Explode() {
    const Vec3 position = object().Position();
    for (Collider* collider : Physics::OverlapSphere(position, radius, LayerMask::All(), Triggers::Ignore)) {
        if (collider->object().HasTag(tags::kEnemy)) Blast(collider->object());
    }
    // Without a controller the blast still does its harm, only without sound and shake.
    if (GamePlayController* controller = GamePlayController::Find()) {
        controller->soundManager->ExplosionSound();
        controller->commonFeedbacks->Play("CameraShake");
    }
    if (explosion) Instantiate(explosion, position);
    Destroy(object());
}

void BombScript::Blast(Object& target) {
    const EnemyType* type = target.Get<EnemyType>();
    // An enemy that has no `EnemyType` is left unharmed, as is one of a kind not named below.
    if (!type) return;
    if (type->enemyType == EnemyKind::Bot) {
        if (EnemyScript* bot = target.Get<EnemyScript>()) bot->KillByExplosion(object().Position());
    } else if (type->enemyType == EnemyKind::Cannon || type->enemyType == EnemyKind::DestroyableObject) {
        DealDamage(target, power);
    }
}

}  // namespace tide
