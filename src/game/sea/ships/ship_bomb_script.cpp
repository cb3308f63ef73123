/*
 * Bursts a shell on its first contact and hands its damage to the ships that the blast sphere
 * overlaps, with an effect chosen by what was struck.
 */
#include "game/sea/ships/ship_bomb_script.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "game/core/data/tags.h"
#include "game/sea/ships/enemy_ship_controller.h"
#include "game/sea/ships/ship_controller.h"

namespace tide {
namespace {

constexpr float kLifetime = 3;

}  // namespace

void ShipBombScript::OnCreate() {
    Destroy(object(), kLifetime);
}

void ShipBombScript::OnContact(const Contact& /*contact*/) {
    // A further contact can still arrive once the shell is marked for destruction, and would deal
    // the damage again.
    if (object().IsDoomed()) return;
    const std::vector<Collider*> colliders = Physics::OverlapSphere(object().Position(), radius);
    Log::Warning("[BOMB] Colliders count is {}", colliders.size());
    for (const Collider* collider : colliders) Strike(collider->object());
    Destroy(object());
}

void ShipBombScript::Strike(Object& hit) {
    // The tag decides which controller is fetched, so an object with a ship's tag has to carry
    // that side's controller itself.
    if (hit.HasTag(tags::kEnemyShip)) {
        hit.Get<EnemyShipController>()->TakeDamage(power);
        Instantiate(explosion, object().Position(), object().Rotation());
        Log::Warning("[BOMB]EnemyShip");
    } else if (hit.HasTag(tags::kPlayerShip)) {
        hit.Get<ShipController>()->TakeDamage(static_cast<float>(power));
        Instantiate(explosion, object().Position(), object().Rotation());
        Log::Warning("[BOMB]PlayerShip");
    } else if (hit.HasTag(tags::kWater)) {
        Instantiate(waterSplash, object().Position(), Euler(90, 0, 0));
    }
}

}  // namespace tide
