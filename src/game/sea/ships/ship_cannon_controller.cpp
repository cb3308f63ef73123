/*
 * Aims and fires a ship's cannon. OnStart loads the figures from the item data before it starts
 * the firing routine, which waits by one of them. From then on two paths run side by side: each
 * step swings the swivel toward the target, and the routine tests the arc at each interval and
 * fires a shell. Both read the parent ship's `target`, which that ship's controller sets. CanShoot
 * stands apart from them and answers whether a place could be hit from here.
 */
#include "game/sea/ships/ship_cannon_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/image.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/sea/battle/ship_battle_ui_controller.h"
#include "game/sea/ships/ship.h"
#include "game/sea/ships/ship_bomb_script.h"

namespace tide {
namespace {

constexpr float kSwivelSpeed = 240;  ///< Degrees a second.

}  // namespace

void ShipCannonController::OnStart() {
    object().SetLocalPosition(offset);
    ship_ = object().GetInParent<Ship>();
    if (const ItemData_Scriptable* item = cannonDataScriptable) {
        damage = item->baseDamage;
        checkInterval = item->attackRate;
        shootingForce = item->range;
        // An item without a positive offset keeps the arc that the component already has.
        if (item->aimOffset > 0) shootingAngle = item->aimOffset;
    } else {
        Log::Warning("{}: cannonDataScriptable не назначен!", object().Name());
    }
    Start(KeepFiring());
}

void ShipCannonController::OnStep() {
    if (!swivel || !IsFighting()) return;
    // A target outside the arc leaves the swivel at its edge: with an arc of 45, a bearing of 70
    // aims at 45.
    const Quat aim = AngleAxis(std::clamp(BearingOfTarget(), -shootingAngle, shootingAngle), kUp);
    swivel->SetLocalRotation(RotateTowards(swivel->LocalRotation(), aim, kSwivelSpeed * Time::kStep));
}

Routine ShipCannonController::KeepFiring() {
    while (true) {
        // IsFighting has to be asked first, because the bearing is taken through the target that
        // it checks for.
        if (IsFighting() && std::abs(BearingOfTarget()) <= shootingAngle) Fire();
        co_await WaitSeconds(checkInterval);
    }
}

bool ShipCannonController::IsFighting() const {
    const Ship* opponent = ship_ && ship_->target ? ship_->target->Get<Ship>() : nullptr;
    return opponent && opponent->isAlive && ship_->isAlive;
}

float ShipCannonController::BearingOfTarget() const {
    // Measured from `cannon` and not from `swivel`, so the arc stays fixed while the swivel
    // follows the target about.
    return SignedAngle(cannon->Forward(), Flat(ship_->target->Position() - cannon->Position()));
}

void ShipCannonController::Fire() {
    if (animator) animator->SetTrigger("Shoot");
    const GamePlayController& controller = *ship_->gamePlayController;
    if (ship_->shipType == ShipType::PlayerShip) {
        SoundManager& sound = *controller.soundManager;
        cannonType == CannonType::Turret ? sound.ShipTurretShot() : sound.ShipCannonShot();
    }
    if (controller.shipBattleUIController) {
        Log::Info("[CANNON] SHOOT CANNON INSTANCE");
        controller.shipBattleUIController->StartCannonReload(cannonInstance, checkInterval);
    }

    Object& shell = Instantiate(projectilePrefab, firePoint->Position(), firePoint->Rotation());
    shell.Get<ShipBombScript>()->power = damage;
    if (RigidBody* body = shell.Get<RigidBody>()) {
        // The shell starts close to its own ship, and must not burst on it.
        body->ignored = ship_->object();
        body->SetVelocity(firePoint->Forward() * shootingForce);
    }
}

bool ShipCannonController::CanShoot(Vec3 targetPos) const {
    const Vec3 way = Flat(targetPos - object().Position());
    if (Angle(object().Forward(), way) >= shootingAngle) return false;
    // The way ends inside the target's hull, and may begin inside this ship's own: neither stands in it.
    const auto isInTheWay = [this](const RayHit& hit) {
        const Object& struck = hit.collider->object();
        const bool isOwnShip = ship_ && struck.IsWithin(ship_->object());
        const bool isTarget = ship_ && ship_->target && struck.IsWithin(*ship_->target);
        return !isOwnShip && !isTarget;
    };
    // All hits are looked at, since the nearest may be this ship's own hull with a rock behind it.
    // The ray stops at the target place, so what lies beyond does not count.
    return std::ranges::none_of(Physics::RaycastAll(object().Position(), way, Length(way)), isInTheWay);
}

void CannonRangeIndicator::OnStart() {
    if (rangeIndicatorImage) rangeIndicatorImage->color.a = 0;
}

}  // namespace tide
