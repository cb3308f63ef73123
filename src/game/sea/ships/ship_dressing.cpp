/*
 * Polls the ship and the player's ship each frame to set the wake, the health bar and the target
 * mark. Once the ship has sunk, the same call eases its model into the wreck's pose, which Sway no
 * longer disturbs because the controllers skip their steps by then.
 */
#include "game/sea/ships/ship_dressing.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "engine/ui/slider.h"
#include "game/core/data/tags.h"
#include "game/sea/ships/ship.h"

namespace tide {
namespace {

constexpr float kWakeSpeed = 1.5f;
constexpr float kSettlingRate = 0.8f;

}  // namespace

void ShipDressing::OnStart() {
    ship_ = object().Get<Ship>();
    playerShip_ = FindWithTag<Ship>(tags::kPlayerShip);
}

void ShipDressing::OnFrame() {
    const bool fighting = ship_->isAlive && playerShip_ && playerShip_->isAlive;
    ShowWake(fighting && ship_->CurrentSpeed() > kWakeSpeed);
    overhead->SetActive(ship_->isAlive);
    healthBar->SetValue(ship_->HealthFraction());
    targetMark->SetActive(fighting && playerShip_->target == &object());
    if (ship_->isAlive) return;

    Object& model = *ship_->visualRoot;
    const float settling = kSettlingRate * Time::Delta();
    model.SetLocalPosition(Lerp(model.LocalPosition(), wreckOffset, settling));
    model.SetLocalRotation(Slerp(model.LocalRotation(), wreckRotation, settling));
}

void ShipDressing::ShowWake(bool underWay) {
    // Acts only on a change, so the foam is not started afresh on every frame under way.
    if (std::exchange(underWay_, underWay) == underWay) return;
    for (ParticleEffect* foam : wake) underWay ? foam->Play() : foam->Stop();
}

}  // namespace tide
