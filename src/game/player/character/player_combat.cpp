/*
 * Runs the hero's movement and fighting as one fixed sequence per physics step. OnStep reads the
 * joystick, turns him, scans for enemies, decides on attacks, and then brings the animator, the
 * aim and the work on nearby things in line with the result. The scan sets currentEnemy for the
 * fight and player->closestEnemy for the attacks that Player deals. A scripted walk suspends the
 * sequence through cutSceneActive, so it has to set the animator itself.
 */
#include "game/player/character/player_combat.h"

#include <limits>

#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/floating_joystick.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/item_data.h"
#include "game/core/data/item_instance.h"
#include "game/core/data/tags.h"
#include "game/player/character/player.h"
#include "game/player/character/stack_pool.h"
#include "game/player/enemies/enemy_script.h"

namespace tide {
namespace {

constexpr float kJoystickDeadZone = 0.1f;
constexpr float kEyeHeight = 1.5f;

/// The best that a search has found so far.
template <class T>
struct Nearest {
    T* found = nullptr;
    float sqrDistance = std::numeric_limits<float>::max();
};

}  // namespace

// Copies references out of Player once, so a later change to them there does not reach this
// component.
void PlayerCombat::OnCreate() {
    player = object().Get<Player>();
    gamePlayController = player->gamePlayController;
    animator_ = player->animator;
    agent_ = player->navMeshAgent;
}

void PlayerCombat::OnStart() {
    if (multiAimConstraint) {
        defaultSource_ = multiAimConstraint->target;
        defaultOffset_ = multiAimConstraint->offset;
    }
    stackPool_ = StackPool::Shared();
    stackPool_->Stock(resourcePrefabs);
}

void PlayerCombat::OnDisable() {
    if (!object().IsActive()) isAttacking_ = isShooting_ = isRunning_ = meleeTypeSelected_ = false;
}

void PlayerCombat::OnStep() {
    if (!player->alive) return;
    if (cutSceneActive) {
        // Caught in mid-stride, he would run on the spot.
        if (std::exchange(isRunning_, false)) animator_->SetBool("IsRunning", false);
        return;
    }
    // Movement comes first because it settles isRunning_ for the steps that follow, and the scan
    // comes before the attack decisions. Turning precedes the scan, and so works with the target
    // of the previous step.
    HandleMovement();
    UpdateLookAtEnemy();
    HandleEnemyDetectionAndCombatState();
    HandleAttackDecisions();
    UpdateAnimationStates();
    UpdateAimConstraint();
    HandleDestroyableInteraction();
    HandleResourceCollecting();
    HandleBuilding();
    HandleProcessing();
    HandleCollectingProcessed();
}

void PlayerCombat::HandleMovement() {
    const Vec2 stick = player->floatingJoystick ? player->floatingJoystick->Direction() : Vec2();
    if (Length(stick) < kJoystickDeadZone) {
        isRunning_ = false;
        if (!currentEnemy) isIdle_ = true;
        // An agent on a path is walking by itself, and zeroing its velocity would hold it back.
        if (!agent_->HasPath()) agent_->SetVelocity({});
        return;
    }
    // isRunning_ keeps its last value here, which is why UpdateAnimationStates asks for control as
    // well.
    if (!player->control()) return;

    isRunning_ = true;
    isIdle_ = isCollecting = isDestroying = false;
    currentDestroyable_ = nullptr;

    const Vec3 direction = Normalized(Camera::Main().GroundDirection(stick));
    agent_->SetVelocity(direction * player->speed);
    if (direction != Vec3(0)) object().SetRotation(LookRotation(direction));
    if (isAttacking_) StopMeleeAttack();
}

void PlayerCombat::UpdateLookAtEnemy() {
    if (!HasLiveTarget() || isRunning_) return;
    // An enemy outside the shooting angle counts as aiming too, so that he turns towards it.
    const bool isAiming = CanShoot() || !IsEnemyWithinShootAngle();
    if (!isAiming && !CanMelee()) return;

    const Vec3 toEnemy = Flat(currentEnemy->object().Position() - object().Position());
    if (toEnemy == Vec3(0)) return;
    // Slerp covers this share of the remaining angle. With a step of 0.02 seconds and a
    // rotationSpeed of 5, that is 0.2 for aiming and 0.5 for melee.
    const float fraction = Time::kStep * player->rotationSpeed * (isAiming ? 2.0f : 5.0f);
    object().SetRotation(Slerp(object().Rotation(), LookRotation(toEnemy), fraction));
}

void PlayerCombat::HandleEnemyDetectionAndCombatState() {
    EnemyScript* nearest = ScanSurroundings();
    // closestEnemy stays as the scan left it, so a wall or an enemy out of sight can still be the
    // aim of a blow or a bomb.
    if (!nearest) return LeaveCombat();

    enemyIsNear = true;
    if (player->healthSlider) player->healthSlider->SetActive(true);

    const auto sqrDistanceTo = [&](const EnemyScript& enemy) {
        return SqrDistance(enemy.object().Position(), object().Position());
    };
    // Compares the difference of the squares, which keeps him from flicking between two enemies at
    // like distances. With a threshold of 1 and the current enemy at 5, one at 4.95 gives about 25
    // - 24.5 and is ignored, while one at 4.8 gives 25 - 23.04 and takes over.
    if (!currentEnemy || sqrDistanceTo(*currentEnemy) - sqrDistanceTo(*nearest) > Square(enemySwitchThreshold)) {
        currentEnemy = nearest;
        if (VistarigCameraManager* camera = gamePlayController->cameraManager) {
            camera->FocusOnPlayerAndEnemy(&object(), &nearest->object(), 2, 2, 3, 2);
        }
    }
    player->closestEnemy = currentEnemy->object();
}

/// Answers with the nearest live enemy in sight, and notes the nearest thing of any kind that could be attacked.
EnemyScript* PlayerCombat::ScanSurroundings() {
    const Vec3 position = object().Position();
    Nearest<EnemyScript> visible;
    Nearest<Object> hostile;
    enemyIsAround_ = false;

    for (Collider* collider : Physics::OverlapSphere(position, enemyDetectRadius, enemyLayerMask)) {
        Object& other = collider->object();
        auto* enemy = other.Get<EnemyScript>();
        // Of a row of walls, the one that he stands against is the nearest, wherever their middles are.
        const float sqrDistance = SqrDistance(enemy ? other.Position() : collider->ClosestPoint(position), position);
        if (other.HasTag(tags::kEnemy) && sqrDistance < hostile.sqrDistance) hostile = {&other, sqrDistance};

        if (!enemy || !enemy->alive) continue;
        enemyIsAround_ = true;
        // The distance is tested first, so a ray is cast only for an enemy that would beat the
        // best so far.
        if (sqrDistance < visible.sqrDistance && CanSee(other)) visible = {enemy, sqrDistance};
    }
    player->closestEnemy = hostile.found;
    return visible.found;
}

bool PlayerCombat::CanSee(const Object& enemy) const {
    const Vec3 eyes = object().Position() + kUp * kEyeHeight;
    const float distance = Distance(object().Position(), enemy.Position());
    return !Physics::Raycast(eyes, enemy.Position() - eyes, distance, obstacleLayerMask);
}

bool PlayerCombat::HasLiveTarget() const {
    return currentEnemy && currentEnemy->alive;
}

void PlayerCombat::LeaveCombat() {
    currentEnemy = nullptr;
    enemyIsNear = false;
    lastWeaponMode = WeaponDisplayMode::None;
    lastActiveWeaponModel = nullptr;
    if (player->healthSlider) player->healthSlider->SetActive(false);
    ExitBattleCamera();
    // This method runs in every ordinary step without a visible enemy, so the flags are cleared
    // only if there is an attack to break off.
    if (!isAttacking_) return;
    StopMeleeAttack();
    ClearAnimatorFlags();
}

void PlayerCombat::ExitBattleCamera() {
    if (gamePlayController->cameraManager) gamePlayController->cameraManager->ExitBattleIfAny();
}

void PlayerCombat::StandDown() {
    LeaveCombat();
    // LeaveCombat clears the flags only in mid-attack and leaves closestEnemy alone, so both are
    // done here.
    ClearAnimatorFlags();
    isRunning_ = isShooting_ = isCollecting = isDestroying = false;
    player->closestEnemy = nullptr;
    player->NotifyNoWeaponEquipped();
}

void PlayerCombat::UpdateAnimationStates() {
    animator_->SetBool("IsRunning", isRunning_ && player->control());
    animator_->SetBool("IsIdle", !isRunning_ && !isAttacking_ && !isCollecting);
    if (HasLiveTarget()) {
        const bool isOnGuard = !CanMelee() && !CanShoot() && !isRunning_ && !isAttacking_;
        animator_->SetFloat("IdleType", isOnGuard ? 1 : 0);
    } else if (!enemyIsAround_) {
        // Raised again in each step while no live enemy is around, so listeners must bear repeats.
        player->NotifyNoWeaponEquipped();
        animator_->SetFloat("IdleType", 0);
    }
}

void PlayerCombat::ResetAnimatorCombatStates() {
    for (const char* flag : {"IsAttackingMelee", "IsShooting", "IsIdle"}) animator_->SetBool(flag, false);
    animator_->speed = 1;
}

// Unlike ResetAnimatorCombatStates, this also lowers IsRunning, and it leaves the playback speed
// alone.
void PlayerCombat::ClearAnimatorFlags() {
    for (const char* flag : {"IsIdle", "IsRunning", "IsAttackingMelee", "IsShooting"}) animator_->SetBool(flag, false);
}

void PlayerCombat::UpdateAimConstraint() {
    if (!multiAimConstraint || !player->equippedGun) return;
    if (!HasLiveTarget() || CanMelee()) {
        // The exchange returns the old value, so the defaults are restored once when aiming ends
        // and not in every step after it.
        if (std::exchange(hasResetAimThisCycle_, true)) return;
        multiAimConstraint->target = defaultSource_;
        multiAimConstraint->offset = defaultOffset_;
        multiAimConstraint->weight = 0;
        return;
    }
    hasResetAimThisCycle_ = false;
    if (!CanShoot()) return;
    aimTarget->SetPosition(currentEnemy->object().Position());
    multiAimConstraint->weight = 1;
    multiAimConstraint->offset.y = player->equippedGun->baseItemData->aimOffset;
}

Routine PlayerCombat::MoveToDestination(Vec3 destination) {
    cutSceneActive = true;
    // Must be lowered before IsRunning is raised below: in a cut scene, OnStep clears that
    // animator flag if it finds isRunning_ still set.
    isRunning_ = false;
    if (!agent_->IsOnNavMesh()) {
        // Looks for ground within 1 unit; if there is none, he is not moved and the walk is still
        // attempted.
        if (const auto ground = NavMesh::SamplePosition(object().Position(), 1)) agent_->Warp(*ground);
    }
    agent_->updateRotation = true;
    agent_->SetStopped(false);
    agent_->SetDestination(destination);
    animator_->SetBool("IsRunning", true);
    animator_->SetBool("IsIdle", false);

    co_await WaitUntil([this] { return agent_->RemainingDistance() <= agent_->stoppingDistance + 0.1f; });
    EndScriptedWalk();
}

void PlayerCombat::EndScriptedWalk() {
    agent_->SetStopped(true);
    agent_->SetVelocity({});
    agent_->ResetPath();
    // HandleMovement and UpdateLookAtEnemy turn him themselves, so the agent may do so only during
    // the walk.
    agent_->updateRotation = false;
    animator_->SetBool("IsRunning", false);
    animator_->SetBool("IsIdle", true);
    animator_->SetFloat("IdleType", 0);
    cutSceneActive = false;
}

}  // namespace tide
