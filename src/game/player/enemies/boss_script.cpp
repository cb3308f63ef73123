/*
 * Runs a boss from its first decision to its wreck. `Chase` wakes twice a second and lets
 * `ChooseAction` pick a target, then strike, stand or walk. The blow itself lands later, when the
 * attack clip calls `AttackAnimationVoid`. Damage passes through `Flinch`, and on to `Die` when
 * health runs out. Three flags tie these together: `alive` ends the chase and bars a second death,
 * `hitted` suspends decisions, and `punching_` keeps swings from overlapping.
 */
#include "game/player/enemies/boss_script.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/common/gait.h"
#include "game/core/common/health_bar.h"
#include "game/core/common/loot_kick.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/player/enemies/defenders.h"
#include "game/player/fixtures/wreckage.h"
#include "game/player/progression/experience_controller.h"

namespace tide {
namespace {

// Squared, so the boss sees about 8.9 units.
constexpr float kSqrSight = 80;
constexpr int kBlastDamage = 100;
constexpr float kBlastForce = 5000;
constexpr float kBlastRadius = 5;
constexpr float kBlastLift = 50;

}  // namespace

void BossScript::OnStart() {
    alive = true;
    maxHealth = Health;
    ShowHealth(healthBar, healthText, Health, maxHealth);
    animator->Bind("AttackAnimationVoid", this, &BossScript::AttackAnimationVoid);
    gamePlayController_ = GamePlayController::Find();
    if (gamePlayController_) {
        lootDropChance_ = gamePlayController_->gameData->lootDropChance;
    } else {
        Log::Error("BossScript {}: there is no game controller, so its death is not counted and pays no experience",
                   object().Name());
    }
    Start(Chase());
}

Routine BossScript::Chase() {
    while (alive) {
        // A flinch lasts 0.2 seconds and decisions come every 0.5, so a hit costs at most one
        // decision; the next one sets the boss moving again.
        if (!hitted) ChooseAction();
        co_await WaitSeconds(0.5f);
    }
}

// The target is chosen afresh at each decision, even in the middle of a swing. `IsStanding`
// ignores hiding, so cover does not help the player here.
void BossScript::ChooseAction() {
    currentEnemy_ = FindNearest(FindDefenders(), object().Position(), kSqrSight, IsStanding).target;
    if (currentEnemy_) navMeshAgent->SetDestination(currentEnemy_->Position());

    // Both tests are needed: the first measures a straight line, the second the path that is left,
    // which may be much longer around a wall.
    if (IsTargetNear() && navMeshAgent->RemainingDistance() <= remainingDistance) {
        Start(Attack());
        Log::Info("Attack");
    } else if (!currentEnemy_ || punching_) {
        Halt(*navMeshAgent, *animator);
        Log::Info("Stop");
    } else {
        Walk(*navMeshAgent, *animator);
        Log::Info("Move");
    }
}

bool BossScript::IsTargetNear() const {
    return currentEnemy_ && SqrDistance(currentEnemy_->Position(), object().Position()) <= Square(zoneRadius);
}

Routine BossScript::Attack() {
    // A swing takes a second and decisions come every half, so `ChooseAction` may start this again
    // before the first has ended.
    if (punching_) co_return;
    punching_ = true;
    navMeshAgent->SetStopped(true);
    SwitchTo(*animator, "BossAttack");
    co_await WaitSeconds(1);
    punching_ = false;
    navMeshAgent->SetStopped(false);
}

void BossScript::AttackAnimationVoid() {
    // Checked again because the target may have stepped away or been replaced since the swing
    // began.
    if (IsTargetNear()) HitDefender(*currentEnemy_, damage);
}

// `Flinch` comes before the death check so that the bar shows the final health. The amount of a
// fatal blow goes on to the ragdoll as its force.
void BossScript::TakeDamage(int amount) {
    if (!alive) return;
    Health -= static_cast<float>(amount);
    Flinch();
    if (Health <= 0) return Die(amount, {});
    Start(HitFlash(mesh, hitMaterial, defaultMaterial));
}

void BossScript::KillByExplosion(Vec3 explosionPos) {
    if (!alive) return;
    Health = 0;
    Flinch();
    // Passes exactly the force at which `EnableRagdoll` turns from a push to an explosion.
    Die(kBlastDamage, explosionPos);
}

void BossScript::Flinch() {
    hitted = true;
    After(0.2f, [this] { hitted = false; });
    SwitchTo(*animator, "Hit");
    navMeshAgent->SetStopped(true);
    ShowHealth(healthBar, healthText, Health, maxHealth);
}

// The agent and the animator are switched off before the ragdoll starts, so that neither goes on
// steering a body that physics now moves. Callers check `alive` first, which keeps experience,
// loot and the enemy count from being given twice.
void BossScript::Die(int force, std::optional<Vec3> blast) {
    Retire(object());
    alive = false;
    if (gamePlayController_) gamePlayController_->experienceController->AddExperience(experience);
    navMeshAgent->SetEnabled(false);
    if (canvas) canvas->SetActive(false);
    animator->SetEnabled(false);
    EnableRagdoll(force, blast);
    // `Pick` needs at least one entry, hence the check for an empty list. Without a game
    // controller the chance stays 0.
    if (RollForLoot(lootDropChance_) && !loots.empty()) TossLoot(Random().Pick(loots), object().Position());
    if (gamePlayController_) gamePlayController_->CountTheEnemy();
    Destroy(parent, kWreckSeconds);
}

void BossScript::EnableRagdoll(int force, std::optional<Vec3> pos) {
    if (mainCollider) mainCollider->SetEnabled(false);
    for (RigidBody* body : rb) {
        // A kinematic body ignores forces, so this must come before the push.
        body->SetKinematic(false);
        if (force >= kBlastDamage && pos) body->AddExplosionForce(kBlastForce, *pos, kBlastRadius, kBlastLift);
    }
    if (force < kBlastDamage && !rb.empty()) {
        // `VelocityChange` disregards mass: a blow of 30 adds a speed of 30, against the body's
        // own forward axis.
        rb.front()->AddForce(-rb.front()->object().Forward() * static_cast<float>(force), ForceMode::VelocityChange);
    }
    After(0.05f, [this] { SetMaterial(mesh, dieMaterial); });
}

}  // namespace tide
