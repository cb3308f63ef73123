#include "game/sea/ships/enemy_ship_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/math/shapes.h"
#include "engine/scene/find.h"
#include "game/core/data/tags.h"
#include "game/sea/battle/sea_battle_controller.h"
#include "game/sea/ships/ship_cannon_controller.h"
#include "game/sea/ships/ship_controller.h"

namespace tide {
namespace {

// Degrees off course below which it runs at full speed, and from which it stops to turn.
constexpr float kOnCourse = 10;
constexpr float kFarOffCourse = 60;
constexpr float kTurningSpeedShare = 0.3f;
constexpr float kHeadway = 1.5f;

// Stations lie on an arc about the player's bow.
constexpr float kStationArc = 120;
constexpr float kNearestStation = 20;
constexpr float kFarthestStation = 24;
// A station whose straight way passes this near the player's ship is drawn again, up to a few times.
constexpr float kBerth = 8;
constexpr int kStationDraws = 10;

/// Whether the way from `from` to `to` runs closer to `ship` than a berth, and closer than `from` already lies.
bool PassesClose(Vec3 from, Vec3 to, Vec3 ship) {
    const Vec2 start{from.x, from.z}, hull{ship.x, ship.z};
    const float nearest = DistanceToSegment(hull, start, {to.x, to.z});
    return nearest < std::min(kBerth, glm::distance(start, hull)) - 0.01f;
}

}  // namespace

EnemyShipController::EnemyShipController() {
    shipType = ShipType::EnemyShip;
    maxSpeed = 8;
    acceleration = deceleration = 4;
    rotationSpeed = 180;
}

void EnemyShipController::OnCreate() {
    SetSail();
    maxHealth = currentHealth = shipData->maxHealth;
}

void EnemyShipController::OnStart() {
    seaBattleController_ = FindFirst<SeaBattleController>();
    target = FindWithTag(tags::kPlayerShip);
    playerShipController_ = FindWithTag<ShipController>(tags::kPlayerShip);
    object().Move(offset);
}

void EnemyShipController::OnStep() {
    if (!playerShipController_ || !playerShipController_->isAlive || !isAlive || isFrozen_) return;
    target = playerShipController_->object();
    if (Length(Flat(attackPosition - object().Position())) < avoidDistance) {
        HoldStation();
    } else {
        SailToStation();
    }
    Sway();
}

void EnemyShipController::SailToStation() {
    const Vec3 course = Normalized(Flat(attackPosition - object().Position()));
    TurnToward(course);
    const float offCourse = Angle(course, object().Forward());
    if (offCourse < kFarOffCourse) {
        ChangeSpeed(offCourse < kOnCourse ? maxSpeed : maxSpeed * kTurningSpeedShare, acceleration);
    } else {
        ChangeSpeed(0, deceleration);
    }
    MakeWay();
    GiveUpIfBlocked();
}

/// It sails in a straight line, so a rock or a wreck could hold it for ever.
void EnemyShipController::GiveUpIfBlocked() {
    if (Distance(object().Position(), lastHeadway_) > kHeadway) {
        lastHeadway_ = object().Position();
        blockedTimer_ = 0;
    }
    blockedTimer_ += Time::kStep;
    if (blockedTimer_ > maxStandingTime) PickAttackPosition();
}

void EnemyShipController::HoldStation() {
    const auto bears = [this](const ShipCannonController* gun) { return gun && gun->CanShoot(target->Position()); };
    if (!bears(leftCannon) && !bears(rightCannon)) TurnToward(BroadsideHeading());

    ChangeSpeed(0, deceleration);
    standingStillTimer_ = currentSpeed_ < 0.1f ? standingStillTimer_ + Time::kStep : 0;
    if (standingStillTimer_ > maxStandingTime) PickAttackPosition();
}

/// Of the sides that have a cannon, turns the one that is nearer to bearing.
Vec3 EnemyShipController::BroadsideHeading() const {
    const Vec3 toPlayer = Normalized(Flat(target->Position() - object().Position()));
    if (!leftCannon && !rightCannon) return toPlayer;
    const bool useRight = rightCannon && (!leftCannon || Dot(toPlayer, object().Right()) > 0);
    return useRight ? Cross(toPlayer, kUp) : Cross(kUp, toPlayer);
}

void EnemyShipController::PickAttackPosition() {
    standingStillTimer_ = blockedTimer_ = 0;
    // A station beyond the player's ship would take it into that hull, which it would then shove ahead of it all
    // the way, and so bring a ship that sits still within reach of its own guns.
    for (int draw = 0; draw < kStationDraws; ++draw) {
        const Quat bearing = AngleAxis(Random().Range(-kStationArc, kStationArc), kUp);
        const float distance = Random().Range(kNearestStation, kFarthestStation);
        attackPosition = target->Position() + bearing * target->Forward() * distance;
        if (!PassesClose(object().Position(), attackPosition, target->Position())) break;
    }
    Log::Info("[AI] Новая позиция атаки: ({:.2f}, {:.2f}, {:.2f})", attackPosition.x, attackPosition.y,
              attackPosition.z);
}

void EnemyShipController::OnContact(const Contact& contact) {
    const Impact impact = Judge(contact);
    if (impact == Impact::None) return;
    Log::Info("{}", impact == Impact::Frontal ? "[COLLISION]ENEMY FRONT COLLISION" : "[COLLISION]ENEMY SIDE COLLISION");
    Start(Reel(impact, visualRoot ? visualRoot->LocalRotation() : Quat()));
}

void EnemyShipController::TakeDamage(int damage) {
    if (currentHealth <= 0) return;
    currentHealth = std::clamp(currentHealth - damage, 0, maxHealth);
    if (currentHealth > 0) return;
    Sink();
    if (seaBattleController_) seaBattleController_->CheckVictoryCondition();
}

}  // namespace tide
