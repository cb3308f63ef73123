/*
 * Runs a turret as a loop that finds a target, turns to it, starts the firing animation and
 * pauses. The shot itself is not fired by the loop: the clip's "Shoot" event reaches
 * `ShootScript`, which calls `ShootFunction`, and that fires at the target the loop left in
 * `currentEnemy_`. Damage runs beside this through `TakeDamage`, until `Collapse` clears `alive`,
 * stops the loop and leaves a wreck for a while.
 */
#include "game/player/towers/cannon_script.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/feedback/feedback_player.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "game/core/common/health_bar.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/tags.h"
#include "game/core/interface/feedbacks_controller.h"
#include "game/core/intro/space_ship.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/data/tower_data.h"
#include "game/player/enemies/defenders.h"
#include "game/player/fixtures/wreckage.h"
#include "game/player/progression/experience_controller.h"
#include "game/player/projectiles/bullet_script.h"
#include "game/player/towers/tower_data_container.h"

namespace tide {
namespace {

constexpr float kAimSeconds = 0.1f;
constexpr float kChestHeight = 0.9f;

}  // namespace

void CannonScript::OnStart() {
    if (cannonType == CannonType::PlayerCannon) {
        // Stays null for every other type. Range, pause and manner of shooting all depend on
        // whether it is set.
        if (const auto* container = object().GetInParent<TowerDataContainer>()) towerData_ = container->towerData;
    }
    // Must be set before the routine starts, because `Watch` ends as soon as it finds `alive`
    // false. Until then `OnEnable` starts nothing either, so there is one loop and not two.
    alive = true;
    if (cannonType == CannonType::Destroyable) SetInitialHealth();
    gamePlayController_ = GamePlayController::Find();
    watching_ = Start(Watch());
}

void CannonScript::OnEnable() {
    // Hiding a tower's model ends its routine.
    if (alive && !watching_.IsRunning()) watching_ = Start(Watch());
}

void CannonScript::SetInitialHealth() {
    health = maxHealth;
    ShowHealth(healthBar, health, maxHealth);
}

Routine CannonScript::Watch() {
    while (alive) {
        // Replaced on every pass, and null when nobody is in range.
        currentEnemy_ = FindTarget();
        if (currentEnemy_) {
            if (arrow) arrow->SetActive(true);
            co_await TurnToTarget();
            animator->SetTrigger("Shoot");
            if (bowAnimator) bowAnimator->SetTrigger("Shoot");
        }
        // The pause is taken with or without a target, so an idle turret searches once per
        // interval. For a firing one the turning time comes on top: about 0.1 + 0.25 seconds for
        // an `EnemyCannon`.
        co_await WaitSeconds(Interval());
    }
}

Object* CannonScript::FindTarget() const {
    const Vec3 here = object().Position();
    // Distances are compared squared. A tower's distance of 12 becomes 144 here, whereas `fov` is
    // already squared and would have to hold 144 for the same reach.
    const float sqrRange = towerData_ ? Square(towerData_->towerAttackDistance) : static_cast<float>(fov);
    if (cannonType == CannonType::PlayerCannon) return FindNearest(FindAllWithTag(tags::kEnemy), here, sqrRange).target;

    const auto isFairGame = [this](const Object& defender) {
        // An intro cannon accepts only the player with a living `SpaceShip`; the other raider
        // turrets take any defender that is standing.
        if (cannonType != CannonType::IntroCannon) return IsStanding(defender);
        const SpaceShip* flyer = defender.GetInChildren<SpaceShip>();
        return defender.HasTag(tags::kPlayer) && flyer && flyer->alive;
    };
    return FindNearest(FindDefenders(), here, sqrRange, isFairGame).target;
}

Routine CannonScript::TurnToTarget() {
    // The direction is taken once, before the first wait, so the sweep can finish even if the
    // target disappears meanwhile.
    const Vec3 direction = Flat(Normalized(currentEnemy_->Position() - top->Position()));
    const Quat facing = LookRotation(direction);
    Log::Info("Target Direction: ({:.2f}, {:.2f}, {:.2f})", direction.x, direction.y, direction.z);
    Log::Info("Target Rotation: ({:.2f}, {:.2f}, {:.2f}, {:.2f})", facing.x, facing.y, facing.z, facing.w);
    // Half a step of tolerance keeps rounding from dropping the last pass. With a step of 0.02 the
    // factors are 0.2, 0.4, 0.6, 0.8 and 1, and the final 1 lands exactly on `facing`.
    for (float elapsed = Time::kStep; elapsed < kAimSeconds + Time::kStep / 2; elapsed += Time::kStep) {
        top->SetRotation(Slerp(top->Rotation(), facing, elapsed / kAimSeconds));
        co_await NextStep();
    }
}

float CannonScript::Interval() const {
    switch (cannonType) {
        case CannonType::EnemyCannon: return 0.25f;
        case CannonType::IntroCannon: return 0.3f;
        case CannonType::PlayerCannon:
        case CannonType::Destroyable: break;
    }
    // A tower's attack rate is a pause in seconds, so a smaller value fires faster. Without tower
    // data the pause is one second.
    return towerData_ ? towerData_->towerAttackRate : 1;
}

void CannonScript::ShootFunction() {
    // The event arrives some time after the aiming, when the turret may have fallen or the target
    // may be gone.
    if (!alive || !currentEnemy_) return;
    const Vec3 from = shootPosition->Position(), target = currentEnemy_->Position();
    // Tower shots fly straight along their rotation, which is why it has to point at the target;
    // the other turrets lob theirs with `ArrowShoot`.
    if (towerData_) {
        // A level shot from up there would pass over every head.
        const Quat downward = LookRotation(target + kUp * kChestHeight - from);
        BulletScript::Fire(bullet, from, downward, static_cast<int>(towerData_->towerAttackDamage), parent);
    } else if (BulletScript* shot = BulletScript::Fire(bullet, from, shootPosition->Rotation(), towerDamage, parent)) {
        shot->ArrowShoot(target);
    }
    if (arrow) arrow->SetActive(false);
    if (muzzle) muzzle->Play();
}

void CannonScript::TakeDamage(int damage) {
    // Hits on a wreck are ignored, so the experience is granted only once.
    if (!alive) return;
    health -= static_cast<float>(damage);
    ShowHealth(healthBar, health, maxHealth);
    PlayFeedback("ScaleShake");
    if (health <= 0) return Collapse();
    Start(HitFlash(mesh, hitMaterial, defaultMaterial));
}

void CannonScript::PlayFeedback(std::string_view name) {
    if (feedBacks) feedBacks->Play(name);
}

void CannonScript::Collapse() {
    Retire(object());
    // Clearing the flag alone would let a routine in the middle of its turn still trigger the
    // firing animation, so it is stopped as well.
    alive = false;
    watching_.Stop();
    gamePlayController_->experienceController->AddExperience(experience);
    PlayFeedback("CameraShake");
    PlayFeedback("ExplosionSmoke");
    gamePlayController_->soundManager->ShelterDestroy();
    if (gamePlayController_->cameraShake) gamePlayController_->cameraShake->Play();

    if (canvas) canvas->SetActive(false);
    SetAllActive(hiddenObjects, false);
    SetAllActive(destroyedObjects, true);
    // The root goes only after a delay, so that the wreck shown above can be seen.
    Destroy(parent, kWreckSeconds);
}

void ShootScript::OnCreate() {
    if (Animator* animator = object().Get<Animator>()) animator->Bind("Shoot", this, &ShootScript::Shoot);
}

void ShootScript::Shoot() {
    parentCannon->ShootFunction();
}

}  // namespace tide
