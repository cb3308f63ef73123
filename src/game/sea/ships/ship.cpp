/*
 * Gives the ships of both sides their motion, collisions and sinking, which the derived
 * controllers call from their own steps and contacts. SetSail has to come first, since the
 * movement helpers work through the rigid body it finds. TurnToward and MakeWay move that body,
 * while Sway and the rocking in Reel turn only the model and so leave the course alone. Reel holds
 * `isFrozen_` while it runs, and Judge reads it to ignore further hits until then.
 */
#include "game/sea/ships/ship.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/tags.h"
#include "game/core/interface/feedbacks_controller.h"
#include "game/core/sound/sound_manager.h"

namespace tide {
namespace {

constexpr float kSlowestImpact = 3;
constexpr float kSwayResponse = 5;
constexpr Vec3 kDestructionOffset{0, 1.5f, 0};

}  // namespace

void Ship::SetSail() {
    gamePlayController = GamePlayController::Find();
    rb_ = object().Get<RigidBody>();
    isAlive = true;
}

void Ship::TurnToward(Vec3 direction) {
    // A zero direction names no heading, so the ship keeps the one it has.
    if (direction == Vec3()) return;
    rb_->MoveRotation(RotateTowards(object().Rotation(), LookRotation(direction), rotationSpeed * Time::kStep));
}

void Ship::ChangeSpeed(float goal, float rate) {
    currentSpeed_ = MoveTowards(currentSpeed_, goal, rate * Time::kStep);
}

void Ship::MakeWay() {
    rb_->MovePosition(object().Position() + object().Forward() * currentSpeed_ * Time::kStep);
}

void Ship::Sway() {
    if (!visualRoot) return;
    const float phase = Time::Now() * swayFrequency;
    const Quat goal = Euler(swayAmplitude * std::sin(phase), 0, swayAmplitude * std::cos(phase * 0.8f) * 0.5f);
    visualRoot->SetLocalRotation(Slerp(visualRoot->LocalRotation(), goal, Time::kStep * kSwayResponse));
}

Ship::Impact Ship::Judge(const Contact& contact) const {
    const std::string_view opponent = shipType == ShipType::PlayerShip ? tags::kEnemyShip : tags::kPlayerShip;
    if (isFrozen_ || !contact.other.object().HasTag(opponent)) return Impact::None;
    const float speed = Length(contact.relativeVelocity);
    Log::Info("[COLLISION] Relative speed is {}", speed);
    if (speed < kSlowestImpact) return Impact::None;
    // The conjugate of a unit rotation is its inverse, so this is the normal in the ship's own
    // axes, x across and z along. A normal of (0.8, 0, 0.6) counts as a side hit, and (0.6, 0,
    // 0.8) as frontal.
    const Vec3 normal = glm::conjugate(object().Rotation()) * contact.normal;
    return std::abs(normal.x) > 0.5f && std::abs(normal.z) < 0.7f ? Impact::Side : Impact::Frontal;
}

Routine Ship::Reel(Impact impact, Quat rest) {
    isFrozen_ = true;
    currentSpeed_ = 0;
    const bool frontal = impact == Impact::Frontal;
    if (frontal) rb_->AddForce(-object().Forward() * restitutionForce, ForceMode::Impulse);

    const float seconds = frontal ? collisionFreezeTime : collisionFreezeTimeSide;
    co_await Tween(seconds, [&](float t) {
        // The factor 1 - t fades the rocking out, so the model ends at `rest`. At 2 cycles a
        // second, 0.5 seconds rock it once and 2 seconds four times.
        const float angle = (1 - t) * collisionRockAmplitude * std::sin(t * seconds * collisionRockFrequency * 2 * kPi);
        if (visualRoot) visualRoot->SetLocalRotation(rest * AngleAxis(angle, frontal ? kRight : kForward));
    });
    isFrozen_ = false;
}

void Ship::Sink() {
    if (destructionEffect) Instantiate(destructionEffect, object().Position() + kDestructionOffset);
    for (Object* fire : firePlaces) fire->SetActive(true);
    isAlive = false;
    gamePlayController->commonFeedbacks->Play("CameraShake");
    gamePlayController->soundManager->ExplosionSound();
}

void Ship::DoCameraShake(float duration, float strength) {
    ShakeCamera(strength, duration);
}

}  // namespace tide
