/*
 * Gathers the ships into the camera's target group by tag, then each frame fades out the enemies
 * that have sunk. The ships must already exist when SetupBattleCameraTargets is called, as later
 * ones are not picked up until it is called again.
 */
#include "game/sea/battle/ship_battle_camera_controller.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/find.h"
#include "game/core/data/tags.h"
#include "game/sea/ships/enemy_ship_controller.h"

namespace tide {

void ShipBattleCameraController::SetupBattleCameraTargets() {
    // Keeps a repeated setup from adding the same ships twice.
    ClearTargets();
    if (Object* player = FindWithTag(tags::kPlayerShip)) {
        targetGroup->AddMember(*player, 1, playerRadius);
    } else {
        Log::Warning("❌ PlayerShip с тегом 'PlayerShip' не найден.");
    }
    for (Object* enemy : FindAllWithTag(tags::kEnemyShip)) targetGroup->AddMember(*enemy, 1, enemyRadius);
    Log::Info("📸 Добавлено {} кораблей в TargetGroup.", targetGroup->members.size());
}

void ShipBattleCameraController::ClearTargets() {
    targetGroup->members.clear();
}

void ShipBattleCameraController::OnFrame() {
    if (!targetGroup) return;
    for (TargetGroup::Member& member : targetGroup->members) {
        const auto* enemy = member.target ? member.target->Get<EnemyShipController>() : nullptr;
        // At 4 seconds, a frame of 0.02 takes 0.005 off the weight, so a full weight of 1 is gone
        // after 4 seconds.
        if (enemy && !enemy->isAlive) member.weight = MoveTowards(member.weight, 0, Time::Delta() / wreckFadeSeconds);
    }
}

}  // namespace tide
