/*
 * Sets up an enemy and carries out its movement and attacks. `OnCreate` connects the animation
 * events, and `OnStart` applies the weapon, fills the health and, except for a `taskBot`,
 * schedules the check for the player. Clips then drive the fighting: they call back to land a
 * blow, fire a bullet, shake the camera or end a swing. Movement gives way to `alive`, `punching_`
 * and `reeling_`, so an order to walk does not cut a blow or a flinch short.
 */
#include "game/player/enemies/enemy_script.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "game/core/common/gait.h"
#include "game/core/common/health_bar.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/data/tags.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/enemies/defenders.h"
#include "game/player/enemies/enemy_type.h"
#include "game/player/projectiles/bullet_script.h"

namespace tide {

void EnemyScript::OnCreate() {
    // The strings are the names under which the animator finds the handlers; renaming a method
    // does not change them.
    animator->Bind("AttackAnimationVoid", this, &EnemyScript::AttackAnimationVoid);
    animator->Bind("PunchingFalse", this, &EnemyScript::PunchingFalse);
    animator->Bind("StopAttack", this, &EnemyScript::StopAttack);
    animator->Bind("Shoot", this, &EnemyScript::Shoot);
    animator->Bind("ShakeCamera", this, &EnemyScript::ShakeCamera);
    animator->Bind("StonesParticle", this, &EnemyScript::StonesParticle);
    animator->Bind("DropTrigger", this, &EnemyScript::DropTrigger);
}

void EnemyScript::OnStart() {
    const BotGunType& weapon = botType.gunType;
    const bool hasGun = botType.botWeaponType == BotWeapon::Gun;
    animator->SetFloat("IdleType", hasGun ? 0.5f : 1);
    animator->SetFloat("RunType", hasGun ? 0.5f : 1);
    if (hasGun) {
        animator->SetFloat("ShootType", weapon.animDuration);
        PoseGun(weapon.gunDefaultPos, weapon.gunDefaultRot);
    }
    // Only a melee weapon replaces `damage`. A gun's damage travels with its bullet instead.
    if (botType.botWeaponType == BotWeapon::Melee) damage = weapon.meleeDamage;

    // Remembered before play begins, while the renderers still wear their own materials. The list
    // is appended to, so this must run once per enemy.
    for (const Renderer* renderer : mesh) defaultMaterials.push_back(renderer->material);
    SetBotProperties();
    // A `taskBot` gets no check here; if it is sent somewhere, `MoveToDestination` starts the
    // check on arrival.
    if (!taskBot) After(0.5f, [this] { StartingCheckPlayer(); });

    gamePlayController_ = GamePlayController::Find();
    if (gamePlayController_) lootDropChance_ = gamePlayController_->gameData->lootDropChance;
}

void EnemyScript::SetBotProperties() {
    alive = true;
    // `maxHealth` must be set by now, since it overwrites whatever `Health` held.
    Health = maxHealth;
    ShowHealth(healthBar, Health, maxHealth);
}

bool EnemyScript::IsBoss() const {
    // `enemyType` is followed unchecked, so it must be set before the enemy moves or strikes.
    return enemyType->enemyType == EnemyKind::Boss;
}

void EnemyScript::Move() {
    if (!alive || punching_ || reeling_) return;
    navMeshAgent->updateRotation = true;
    Walk(*navMeshAgent, *animator, IsBoss() ? "BossWalk" : "Run");
}

void EnemyScript::Stop() {
    // The path is dropped even during a flinch; only the change of animation is held back.
    navMeshAgent->ResetPath();
    // The flinch plays out instead of the idle.
    if (!reeling_) Halt(*navMeshAgent, *animator);
}

void EnemyScript::SetDestination(Vec3 destination) {
    Start(MoveToDestination(destination));
}

// Walks to a point and begins looking for the player only once there. Death on the way ends the
// routine, so a dead enemy is neither halted nor set searching.
Routine EnemyScript::MoveToDestination(Vec3 destination) {
    navMeshAgent->updateRotation = true;
    navMeshAgent->SetDestination(destination);
    Walk(*navMeshAgent, *animator);
    animator->SetFloat("RunType", 1);
    Log::Info("Enemy moving to destination");
    do {
        // A frame passes before the first test, so arrival is not judged in the very frame in
        // which the path was requested.
        co_await NextFrame();
        if (deathNotified_) co_return;
    } while (!HasArrived(*navMeshAgent));

    Stop();
    // The agent stops turning the enemy, until `Move` or a new destination hands rotation back.
    navMeshAgent->updateRotation = false;
    Log::Info("Enemy reached destination and is now idle.");
    StartingCheckPlayer();
}

void EnemyScript::InvokeWaveAttack() {
    After(1, [this] { WaveAttack(); });
}

// Aims at the player's position at this moment and does not follow him. If `Move` declines, the
// target and destination are still set; without a player, the agent keeps the path it had.
void EnemyScript::WaveAttack() {
    Move();
    currentEnemy = FindWithTag(tags::kPlayer);
    if (currentEnemy) navMeshAgent->SetDestination(currentEnemy->Position());
    Log::Info("attacking");
}

void EnemyScript::AttackAnimationVoid() {
    if (!alive) return;
    if (IsBoss() && gamePlayController_) gamePlayController_->soundManager->GroundImpact();
    // Range is judged when the blow lands, not when the swing starts. The dereference below has no
    // null check of its own and relies on `IsInZone`.
    playerIsNear = IsInZone(currentEnemy);
    if (playerIsNear) HitDefender(*currentEnemy, damage);
}

void EnemyScript::StopAttack() {
    // Outside a swing the triggers are left alone, so that a late event does not wipe out one set
    // for another animation.
    if (!punching_) return;
    punching_ = false;
    animator->ResetAllTriggers();
}

void EnemyScript::Shoot() {
    const BotGunType& gun = botType.gunType;
    if (!alive || !gun.shootPoint) return;
    // The bullet starts at the muzzle but takes its direction from `parent`, so the gun's own tilt
    // does not affect the aim. The muzzle position is read before `PoseGun` moves the gun.
    BulletScript::Fire(gun.bulletPrefab, gun.shootPoint->Position(), parent->Rotation(), gun.gunDamage, parent);
    PoseGun(gun.gunPos, gun.gunRot);
    if (gun.muzzleEffect) gun.muzzleEffect->Play();
}

void EnemyScript::PoseGun(Vec3 position, Vec3 angles) {
    Object* gun = botType.gunType.gunObject;
    if (!gun) return;
    gun->SetLocalPosition(position);
    gun->SetLocalRotation(Euler(angles));
}

void EnemyScript::ShakeCamera() {
    // Started on the controller, so that the shake belongs to it and does not depend on this
    // enemy's lifetime.
    if (gamePlayController_) gamePlayController_->Start(gamePlayController_->CameraShake(0.3f, 4));
}

void EnemyScript::StonesParticle() {
    if (stonesParticle && stonesParticlePos) Instantiate(stonesParticle, stonesParticlePos->Position());
}

void EnemyScript::DropTrigger() {
    if (triggerDrop) Instantiate(triggerDrop, object().Position());
}

}  // namespace tide
