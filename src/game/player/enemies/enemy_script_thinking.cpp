// How a bot finds a target and goes after it.

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "game/core/common/gait.h"
#include "game/core/data/tags.h"
#include "game/player/enemies/defenders.h"
#include "game/player/enemies/enemy_script.h"

namespace tide {
namespace {

constexpr float kGunThinkSeconds = 0.5f;
constexpr float kAimSeconds = 0.2f;
constexpr float kEyeHeight = 1;

// A sniper runs from a target inside the first of these squared distances, and is found out inside the second.
constexpr float kSniperFlees = 70;
constexpr float kSniperShows = 10;
constexpr float kFlightLength = 10;

}  // namespace

void EnemyScript::StartingCheckPlayer() {
    if (!thinking_.IsRunning()) thinking_ = Start(CheckPlayer());
}

bool EnemyScript::HasDefenderInRange() const {
    return std::ranges::any_of(FindDefenders(), [this](const Object* defender) {
        // fov is already squared: 100 means nearer than 10 units. Sight is not tested, so a bot
        // may start thinking about a player it can't yet go for.
        return SqrDistance(defender->Position(), object().Position()) < static_cast<float>(fov) && IsExposed(*defender);
    });
}

Routine EnemyScript::CheckWhilePlayerIsNotVisible() {
    currentEnemy = nullptr;
    // A bot made this frame is not alive yet, and would give up thinking at once.
    co_await WaitUntil([this] { return alive || deathNotified_; });
    while (alive && !HasDefenderInRange()) {
        HasArrived(*navMeshAgent, remainingDistance) ? Stop() : Move();
        co_await NextFrame();
    }
    StartingCheckPlayer();
}

Routine EnemyScript::CheckPlayer() {
    while (alive) {
        const float sqrDistance = ScanTargets();
        if (botType.botWeaponType == BotWeapon::Gun) {
            if (ManoeuvreWithGun(sqrDistance)) {
                co_await Aim();
                SwitchTo(*animator, "Shoot");
                // Firing gives a sniper away, and it stays in view while it goes on firing,
                // because ManoeuvreWithGun then returns before it can hide.
                SetHidden(false);
            }
            co_await WaitSeconds(kGunThinkSeconds);
        } else {
            if (CloseIn()) {
                co_await Aim();
                // PunchingFalse can end a blow before its routine has finished waiting. The old
                // routine must go, or it would clear punching_ in the middle of the new blow.
                attack_.Stop();
                attack_ = Start(AttackAnimation());
            }
            // Waits a frame before the first look at punching_; a plain while would not yield when
            // there is no blow, and the loop would spin.
            do co_await NextFrame();
            while (punching_);
        }
    }
}

/// Answers the squared distance to the nearest defender in range, which may be one that it cannot go for.
float EnemyScript::ScanTargets() {
    const auto canGoFor = [this](const Object& defender) { return IsExposed(defender) && CanSee(defender); };
    const Sighting sighting = FindNearest(FindDefenders(), object().Position(), static_cast<float>(fov), canGoFor);
    currentEnemy = sighting.target;
    playerIsNear = IsInZone(sighting.target);
    return sighting.sqrDistance;
}

// Obstacles hide only the player: soldiers always count as seen, and an empty mask switches the
// test off.
bool EnemyScript::CanSee(const Object& target) const {
    if (!target.HasTag(tags::kPlayer) || obstacleMask.Bits() == 0) return true;
    const Vec3 way = target.Position() - object().Position();
    return !Physics::Raycast(object().Position() + kUp * kEyeHeight, way, Length(way), obstacleMask);
}

bool EnemyScript::IsInZone(const Object* target) const {
    // Unlike fov, zoneRadius is a plain distance: 3 is squared to 9 here, and 9 itself still
    // counts.
    return target && SqrDistance(target->Position(), object().Position()) <= Square(zoneRadius);
}

/// Chases, flees or halts. True when it stands ready to fire instead.
bool EnemyScript::ManoeuvreWithGun(float sqrDistance) {
    const BotGunType& gun = botType.gunType;
    const bool isSniper = gun.gunType == GunType::Sniper;
    // attackRange is held against a squared distance, so 100 lets the bot fire from 10 units.
    const bool chases = currentEnemy && !isSniper && sqrDistance > gun.attackRange;
    const bool flees = currentEnemy && isSniper && sqrDistance < kSniperFlees;
    // A moving bot is halted on this round and fires on a later one, once the agent is stopped.
    // Leaving here also skips putting the gun back in its default pose.
    if (currentEnemy && !chases && !flees && navMeshAgent->IsStopped()) return true;

    PoseGun(gun.gunDefaultPos, gun.gunDefaultRot);
    if (chases) {
        navMeshAgent->SetDestination(currentEnemy->Position());
        Move();
    } else if (flees) {
        const Vec3 here = object().Position();
        // A sniper at x = 0 with its target at x = 6 makes for x = -10, and goes hidden, as 36
        // lies between 10 and 70.
        navMeshAgent->SetDestination(here + Normalized(here - currentEnemy->Position()) * kFlightLength);
        Move();
        SetHidden(sqrDistance > kSniperShows);
    } else {
        Stop();
        SetHidden(isSniper);
    }
    return false;
}

/// Walks up to the target, or halts without one. True when the target is within reach instead.
bool EnemyScript::CloseIn() {
    if (!currentEnemy) {
        Stop();
        return false;
    }
    navMeshAgent->SetDestination(currentEnemy->Position());
    // The zone is measured straight and the path as walked, so a target close by behind a wall is
    // still walked to. The destination is set first, to make the path that of this target.
    if (playerIsNear && navMeshAgent->RemainingDistance() <= remainingDistance) {
        Stop();
        return true;
    }
    Move();
    return false;
}

Routine EnemyScript::Aim() {
    const Vec3 direction = Normalized(Flat(currentEnemy->Position() - parent->Position()));
    const Quat facing = LookRotation(direction - botType.gunType.offsetLook);
    // The facing is fixed at the start, so a target that moves is not followed. Each step turns
    // from the present rotation by a share that grows from 0 toward 1.
    for (float elapsed = 0; elapsed < kAimSeconds; elapsed += Time::kStep) {
        parent->SetRotation(Slerp(parent->Rotation(), facing, elapsed / kAimSeconds));
        co_await NextStep();
    }
}

Routine EnemyScript::AttackAnimation() {
    if (punching_ || !alive) co_return;
    punching_ = true;
    navMeshAgent->SetStopped(true);
    navMeshAgent->SetVelocity({});
    if (botType.botWeaponType == BotWeapon::Melee) {
        SwitchTo(*animator, "Melee");
    } else {
        animator->SetFloat("PunchType", static_cast<float>(Random().Range(0, 6)));
        SwitchTo(*animator, IsBoss() ? "BossAttack" : "Punch");
    }
    animator->Update(0);
    co_await WaitSeconds(animator->StateLength());
    punching_ = false;
}

void EnemyScript::SetHidden(bool hidden) {
    // Leaving early keeps the effect to real changes. botHidden_ is then set before
    // ShowOwnMaterials, which reads it.
    if (hidden == botHidden_) return;
    botHidden_ = hidden;
    ShowOwnMaterials();
    object().SetTag(hidden ? tags::kHidden : tags::kEnemy);
    if (canvas) canvas->SetActive(!hidden);
    if (botType.gunType.hiddenEffect) botType.gunType.hiddenEffect->Play();
}

void EnemyScript::ShowOwnMaterials() {
    // Entry i belongs to mesh[i], so mesh must have at least as many renderers as there are
    // default materials.
    for (std::size_t i = 0; i < defaultMaterials.size(); ++i) {
        mesh[i]->material = botHidden_ ? hiddenMaterial : defaultMaterials[i];
    }
    const BotGunType& gun = botType.gunType;
    if (Renderer* renderer = gun.gunObject ? gun.gunObject->Get<Renderer>() : nullptr) {
        renderer->material = botHidden_ ? hiddenMaterial : gun.gunMaterial;
    }
}

}  // namespace tide
