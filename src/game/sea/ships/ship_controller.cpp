/*
 * Steers a ship by the joystick, or toward its target if it has none, and keeps its health in step
 * with its record. Init takes over the record and mounts the cannons, while OnStart finds the
 * body, the model's rest pose and a first target. Each step makes sure of a living target, turns
 * the wanted direction into heading and speed, and then moves. A collision starts a routine that
 * holds `isFrozen_`, and steps do nothing until it lets go.
 */
#include "game/sea/ships/ship_controller.h"

#include <algorithm>
#include <utility>

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/ui/floating_joystick.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/tags.h"
#include "game/core/interface/feedbacks_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/sea/ships/ship_cannon_controller.h"

namespace tide {
namespace {

constexpr float kRamShake = 0.2f;

bool IsAfloat(const Object& ship) {
    const Ship* controller = ship.Get<Ship>();
    return controller && controller->isAlive;
}

/// Where the view's ray through a pixel meets the level plane at `height`.
Vec3 SeenAt(Vec2 pixel, float height) {
    // From a height of 20 down to 0, a ray with a y of -0.5 meets the plane at -20 / -0.5 = 40
    // along it. A level or rising ray would not meet a plane below it, so its far end stands in.
    const Ray ray = Camera::Main().ScreenRay(pixel);
    return ray.PointAt(ray.direction.y < 0 ? (height - ray.origin.y) / ray.direction.y : Camera::Main().farClip);
}

}  // namespace

void ShipController::Init(ShipPtr instance) {
    gamePlayController = GamePlayController::Find();
    joystick_ = gamePlayController->floatingJoystick;
    shipInstance = std::move(instance);
    currentHealth = static_cast<float>(shipInstance->currentHealth);
    object().SetName(shipInstance->baseShipData->shipName);

    const std::vector<ItemPtr>& slots = shipInstance->equippedCannons;
    // Slot and mounting point pair up by index, and whichever list is longer has its extra entries
    // left alone.
    for (std::size_t slot = 0; slot < std::min(slots.size(), cannonPoints.size()); ++slot) {
        if (IsFitted(slots[slot])) MountCannon(slots[slot], *cannonPoints[slot]);
    }
}

void ShipController::MountCannon(const ItemPtr& cannon, Object& point) {
    Object& mounted = Instantiate(cannon->baseItemData->itemPrefab, point);
    mounted.SetName(cannon->baseItemData->itemName);
    if (auto* controller = mounted.Get<ShipCannonController>()) controller->cannonInstance = cannon;
}

void ShipController::OnStart() {
    SetSail();
    // Read before this ship's first sway, so that a collision brings the model back to its true
    // rest and not to a passing tilt.
    if (visualRoot) visualStartRot_ = visualRoot->LocalRotation();
    target = FindWithTag(shipType == ShipType::PlayerShip ? tags::kEnemyShip : tags::kPlayerShip);
}

void ShipController::OnStep() {
    if (isFrozen_ || !isAlive) return;
    RetargetIfSunk();
    const Vec3 direction = WantedDirection();
    // The length is squared, so 0.01 stands for a push of 0.1, below which the ship slows down.
    if (SqrLength(direction) > 0.01f) {
        TurnToward(direction);
        ChangeSpeed(maxSpeed, acceleration);
    } else {
        ChangeSpeed(0, deceleration);
    }
    MakeWay();
    Sway();
}

void ShipController::RetargetIfSunk() {
    // A living target is kept even when another ship comes nearer. With no enemy left afloat the
    // old target stays, and the cannons hold fire because it is no longer alive.
    if (shipType != ShipType::PlayerShip || (target && IsAfloat(*target))) return;
    std::vector<Object*> afloat = FindAllWithTag(tags::kEnemyShip);
    std::erase_if(afloat, [](const Object* ship) { return !IsAfloat(*ship); });
    const auto distance = [this](const Object* ship) { return SqrDistance(ship->Position(), object().Position()); };
    if (!afloat.empty()) target = std::ranges::min(afloat, {}, distance);
}

Vec3 ShipController::WantedDirection() const {
    if (shipType == ShipType::PlayerShip && joystick_) return Camera::Main().GroundDirection(joystick_->Direction());
    return target ? Flat(Normalized(target->Position() - object().Position())) : Vec3();
}

void ShipController::OnContact(const Contact& contact) {
    const Impact impact = Judge(contact);
    if (impact == Impact::None) return;
    if (impact == Impact::Frontal) DoCameraShake(collisionFreezeTime, kRamShake);
    Start(Reel(impact, visualStartRot_));
}

Routine ShipController::GlanceOff(Vec3 normal) {
    isFrozen_ = true;
    currentSpeed_ = 0;
    Vec3 heading = Flat(glm::reflect(object().Forward(), normal));
    // A reflection that points almost straight up or down has no level heading left, so the ship
    // turns back the way it came.
    if (SqrLength(heading) < 0.01f) heading = -object().Forward();
    // Each call starts from the rotation reached so far, so it closes a growing share of the
    // remaining turn, up to half of it at the end.
    co_await Tween(environmentRecoveryTime,
                   [&](float t) { rb_->MoveRotation(Slerp(object().Rotation(), LookRotation(heading), t * 0.5f)); });
    isFrozen_ = false;
}

void ShipController::TakeDamage(float damage) {
    // Hits on a sunk ship end here, so the sinking and the sound of defeat come only once.
    if (currentHealth <= 0) return;
    SetHealth(currentHealth - damage);
    if (damageEffect) Instantiate(damageEffect, object().Position());
    gamePlayController->soundManager->BombExplosion();
    gamePlayController->commonFeedbacks->Play("HitVibration");
    gamePlayController->commonFeedbacks->Play("CameraShake");
    if (currentHealth > 0) return;
    Sink();
    gamePlayController->soundManager->BattleLose();
}

void ShipController::Heal(float healAmount) {
    // Healing can't raise a ship that has sunk.
    if (currentHealth > 0) SetHealth(currentHealth + healAmount);
}

void ShipController::SetHealth(float health) {
    currentHealth = std::clamp(health, 0.0f, maxHealth);
    // The record holds whole points, so 37.8 is written as 37 while the ship itself keeps the
    // fraction.
    if (shipInstance) shipInstance->currentHealth = static_cast<int>(currentHealth);
}

void ShipController::ClampToCamera() {
    const Vec3 position = object().Position();
    // Two opposite corners of the screen bound the view. Which of them has the smaller x or z
    // depends on how the camera faces, hence the min and max below. Both lie at the ship's own
    // height, so that is left as it is.
    const Vec3 corner = SeenAt({}, position.y);
    const Vec3 opposite = SeenAt(Camera::ScreenSize(), position.y);
    const Vec3 margin{boundaryMargin, 0, boundaryMargin};
    object().SetPosition(
        glm::clamp(position, glm::min(corner, opposite) + margin, glm::max(corner, opposite) - margin));
}

}  // namespace tide
