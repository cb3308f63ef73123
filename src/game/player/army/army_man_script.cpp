/*
 * Runs a soldier who follows the player, shoots at enemies in sight and takes to the axe up close.
 * OnStep picks the nearest enemy and the stance, and leaves its findings in closestEnemy,
 * playerIsNear_ and meelee_; two routines read these at their own pace, Follow for movement and
 * KeepFiring for shots. HitDamage sets hitted for a moment, which interrupts aiming, shooting and
 * new movement orders. Death clears alive, the condition on which both routines loop.
 */
#include "game/player/army/army_man_script.h"

#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "game/core/common/gait.h"
#include "game/core/common/health_bar.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/tags.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/enemies/defenders.h"
#include "game/player/enemies/enemy_type.h"
#include "game/player/fixtures/wreckage.h"
#include "game/player/projectiles/bullet_script.h"

namespace tide {
namespace {

// Squared distances.
constexpr float kBesidePlayer = 10;
// About 8.4 units, as the root of 70; the axe reaches 2 units.
constexpr float kSight = 70;
constexpr float kAxeReach = 4;

constexpr int kAxeDamage = 50;
constexpr Vec3 kRestingAim{0, 1.2f, 0};

// Against armor 10, a hit of 25 deals 15 and a hit of 4 deals 1, while a hit of exactly 10 deals
// 5. Each hit therefore costs some health.
int DamageThrough(int armor, int damage) {
    if (damage == armor) return 5;
    return std::max(damage - armor, 1);
}

}  // namespace

/// How one weapon tier is held and fired; without a model, it is neither.
struct ArmyManScript::Gun {
    Object* model = nullptr;
    std::vector<Ref<Object>> firePoints;
    ParticleEffect* muzzle = nullptr;
    float interval = 0;
    float aimOffset = 0;
    bool isLong = false;
};

// A tier without a case of its own yields an empty Gun: TakeAim then hides the weapon models, and
// KeepFiring does not shoot.
ArmyManScript::Gun ArmyManScript::CurrentGun() const {
    switch (currentWeapon) {
        case Currentweapon::Pistol: return {pistol, {pistolFirePoint}, muzzleEffect, 0.5f, 30, false};
        case Currentweapon::SMG: return {SMG, {pistolFirePoint}, muzzleEffect, 0.2f, 30, false};
        case Currentweapon::Shotgun: return {shotGun, shotGunFirePoint, shotgun_muzzleEffect, 0.6f, 44, true};
        case Currentweapon::Rifle: return {rifle, {rifleFirePoint}, rifle_muzzleEffect, 0.1f, 40, true};
        case Currentweapon::None:
        case Currentweapon::SniperRifle: break;
    }
    return {};
}

void ArmyManScript::OnStart() {
    // Set before the routines start, since both loop only while it is true.
    alive = true;
    // A personal offset of up to 2 units on each axis, which keeps a squad from heading for one
    // and the same spot.
    offsetPlayerPos = {Random().Range(-2.0f, 2.0f), 0, Random().Range(-2.0f, 2.0f)};
    gamePlayController_ = GamePlayController::Find();
    Health = maxHealth = static_cast<float>(gamePlayController_->armyData->armyMaxHealth);
    currentWeapon = gamePlayController_->armyData->armyWeapon;
    ShowHealth(healthBar, healthText, Health, maxHealth);
    // SwingAxe only starts the animation; the damage comes from this binding, not from each step
    // spent in reach.
    animator->Bind("AxeAttack", this, &ArmyManScript::AxeAttack);
    SetThePlayer();
    Start(KeepFiring());
}

void ArmyManScript::SetThePlayer() {
    player = FindWithTag(tags::kPlayer);
    // Stops the earlier routine first, so that a repeated call does not leave two of them steering
    // the same agent.
    following_.Stop();
    following_ = Start(Follow());
}

void ArmyManScript::OnStep() {
    const Vec3 here = object().Position();
    const bool wasNear = playerIsNear_;
    playerIsNear_ = player && SqrDistance(player->Position(), here) < kBesidePlayer;
    if (playerIsNear_ && !wasNear) Log::Info("Find");

    const Sighting sighting = FindNearest(FindAllWithTag(tags::kEnemy), here, kSight);
    closestEnemy = sighting.target;
    // While there is an enemy, TurnToEnemy sets the rotation, and the agent would turn the soldier
    // back towards his path.
    navMeshAgent->updateRotation = !closestEnemy;
    if (!closestEnemy || hitted) {
        StandEasy();
    } else if (sighting.sqrDistance > kAxeReach) {
        TakeAim();
    } else if (sighting.sqrDistance < kAxeReach) {
        SwingAxe();
    }
}

void ArmyManScript::StandEasy() {
    meelee_ = false;
    DisableAllWeapons();
    pistolAim->offset = {};
    Object& aimPoint = *pistolAim->target;
    // Eases the aim point back to rest in local space, whereas TakeAim moves it in world space
    // towards the enemy.
    aimPoint.SetLocalPosition(Lerp(aimPoint.LocalPosition(), kRestingAim, Time::Delta() * rotationSpeed));
}

void ArmyManScript::TakeAim() {
    meelee_ = false;
    // Half the pace of the axe swing, so he turns more slowly at range.
    TurnToEnemy(0.5f);
    const Gun gun = CurrentGun();
    Wield(gun.model);
    if (gun.model) {
        const bool stands = navMeshAgent->Velocity() == Vec3();
        const char* longGunStance = stands ? "Rifle_Idle" : "Rifle_Run";
        const char* shortGunStance = stands ? "StandPistol_Shoot" : "Pistol_Shoot";
        SwitchTo(*animator, gun.isLong ? longGunStance : shortGunStance);
        pistolAim->offset.y = gun.aimOffset;
    }
    Object& aimPoint = *pistolAim->target;
    aimPoint.SetPosition(Lerp(aimPoint.Position(), closestEnemy->Position(), Time::Delta() * rotationSpeed));
}

void ArmyManScript::SwingAxe() {
    meelee_ = true;
    Wield(axe);
    TurnToEnemy(1);
    SwitchTo(*animator, "NearAttack_1");
}

void ArmyManScript::TurnToEnemy(float pace) {
    Object& walker = navMeshAgent->object();
    const Quat facing = LookRotation(Flat(closestEnemy->Position() - walker.Position()));
    // Covers a share of the remaining angle: with a rotationSpeed of 5, a step of 0.02 s and a
    // pace of 0.5, that is 5 percent per step.
    walker.SetRotation(Slerp(walker.Rotation(), facing, Time::Delta() * rotationSpeed * pace));
}

// Shows the given model and hides the others; null hides them all. Models that were not assigned
// are skipped.
void ArmyManScript::Wield(Object* weapon) {
    for (Object* model : {axe.Get(), pickAxe.Get(), pistol.Get(), shotGun.Get(), SMG.Get(), rifle.Get()}) {
        if (model) model->SetActive(model == weapon);
    }
}

// Renews the destination twice a second while the player is out of reach. Near him, the soldier
// halts only if he has no enemy and is not shooting; while hitted is set, the last order stands.
Routine ArmyManScript::Follow() {
    while (alive && player) {
        if (!hitted && !playerIsNear_) {
            navMeshAgent->SetDestination(player->Position() + offsetPlayerPos);
            // A soldier with a target keeps his stance on the move.
            closestEnemy ? navMeshAgent->SetStopped(false) : Walk(*navMeshAgent, *animator);
        } else if (!hitted && !closestEnemy && !shooting_) {
            Halt(*navMeshAgent, *animator);
        }
        co_await WaitSeconds(0.5f);
    }
}

Routine ArmyManScript::KeepFiring() {
    while (alive) {
        shooting_ = closestEnemy && !hitted && !meelee_;
        // Read anew on each pass, so a change of weapon takes effect after the current interval.
        const Gun gun = CurrentGun();
        if (gun.model) {
            if (shooting_) Fire(gun);
            co_await WaitSeconds(gun.interval);
        }
        // Outside the condition on purpose: without a gun this is the loop's only wait, and
        // lacking it the loop would never give control back.
        co_await NextFrame();
    }
}

void ArmyManScript::Fire(const Gun& gun) {
    const int damage = gamePlayController_->armyData->armyDamage;
    // Each fire point sends a bullet with the full damage, so a shotgun with 3 points fires 3
    // bullets per shot.
    for (const Object* point : gun.firePoints) {
        BulletScript::Fire(bullet, point->Position(), point->Rotation(), damage, parent);
    }
    if (Animator* recoil = gun.model->Get<Animator>()) recoil->SetTrigger("Shoot");
    if (gun.muzzle) gun.muzzle->Play();
}

void ArmyManScript::AxeAttack() {
    // The enemy may be gone by the time the animation reaches the blow.
    if (!closestEnemy) return;
    if (const EnemyType* type = closestEnemy->Get<EnemyType>()) {
        for (EnemyKind kind : {EnemyKind::Bot, EnemyKind::Cannon, EnemyKind::Wall, EnemyKind::LootBox}) {
            if (type->enemyType == kind) DealDamage(*closestEnemy, kAxeDamage);
        }
    }
    gamePlayController_->soundManager->ChopSound();
}

void ArmyManScript::HitDamage(int damage) {
    if (object().IsDoomed()) return;
    hitted = true;
    // A second hit restarts the pause: hits at 0 and 0.1 s keep him stunned until 0.3 s, where the
    // first timer would have ended it at 0.2 s.
    hitTimer_.Stop();
    hitTimer_ = After(0.2f, [this] { hitted = false; });

    Health -= static_cast<float>(DamageThrough(GamePlayController::Find()->armyData->armor, damage));
    ShowHealth(healthBar, healthText, Health, maxHealth);
    SwitchTo(*animator, "Hit");
    // Returns before the flash, so no routine is started on a soldier who is being removed.
    if (Health <= 0) return Die();
    Start(HitFlash(mesh, hitMaterial, defaultMaterial));
}

void ArmyManScript::Dismiss() {
    // The same guard as in HitDamage, so that a soldier already on his way out does not die twice
    // and leave a second effect.
    if (!object().IsDoomed()) Die();
}

void ArmyManScript::Die() {
    Retire(object());
    alive = false;
    if (destroy) Instantiate(destroy, object().Position());
    Destroy(parent);
}

}  // namespace tide
