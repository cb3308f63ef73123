/*
 * Control enters at OnStart, which spawns the enemies and hands the player's ship and one enemy to
 * the display. After that the battle is driven from outside through CheckVictoryCondition, which
 * goes over spawnedEnemyShips and calls Win. The ships must outlast their sinking, because the
 * wrecks are read both for the victory and for their rewards.
 */
#include "game/sea/battle/sea_battle_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/scene/find.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/data/tags.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/player/data/generated_reward.h"
#include "game/quests/chain/quest_manager.h"
#include "game/quests/rewards/reward_ui_controller.h"
#include "game/sea/battle/ship_battle_ui_controller.h"
#include "game/sea/ships/enemy_ship_controller.h"
#include "game/sea/ships/ship_controller.h"

namespace tide {

void SeaBattleController::OnStart() {
    gamePlayController_ = GamePlayController::Find();
    // Must come first, since the display below takes its enemy from the list that this fills. Only
    // the first ship spawned is shown there.
    SpawnEnemyShips(FindWithTag(tags::kPlayerShip));

    ShipBattleUIController* display = gamePlayController_->shipBattleUIController;
    auto* player = FindWithTag<ShipController>(tags::kPlayerShip);
    auto* enemy = spawnedEnemyShips.empty() ? nullptr : spawnedEnemyShips.front()->Get<EnemyShipController>();
    if (display && player && enemy) {
        display->StartBattleUI(*player, *enemy);
    } else {
        Log::Warning("❌ Не удалось запустить UI боя: отсутствует shipBattleUIController или корабли");
    }
}

void SeaBattleController::SpawnEnemyShips(Object* playerTarget) {
    // Stops at the shorter list: 3 points with 2 prefabs give 2 ships. A pair with an empty half
    // is skipped, so indexes in spawnedEnemyShips need not match the spawn points.
    for (std::size_t index = 0; index < std::min(enemyShipSpawnPoints.size(), enemyShipPrefabs.size()); ++index) {
        const Object* point = enemyShipSpawnPoints[index];
        if (!point || !enemyShipPrefabs[index]) continue;
        Object& ship = Instantiate(enemyShipPrefabs[index], point->Position(), point->Rotation());
        spawnedEnemyShips.emplace_back(ship);
        if (auto* enemy = ship.Get<EnemyShipController>()) enemy->target = playerTarget;
    }
}

void SeaBattleController::CheckVictoryCondition() {
    // A ship that is gone or has no EnemyShipController does not count as sunk and holds the
    // victory back. Win relies on this when it uses each ship's controller unchecked.
    const auto isSunk = [](const Object* ship) {
        const auto* enemy = ship ? ship->Get<EnemyShipController>() : nullptr;
        return enemy && !enemy->isAlive;
    };
    if (std::ranges::all_of(spawnedEnemyShips, isSunk)) Win();
}

void SeaBattleController::Win() {
    gamePlayController_->soundManager->BattleWin();
    std::vector<GeneratedReward> lines;
    for (const Object* ship : spawnedEnemyShips) {
        for (const ShipRewardEntry& reward : ship->Get<EnemyShipController>()->shipData->rewards) {
            lines.push_back(Grant(reward));
        }
    }
    // Everything has been granted by now, so the window shows amounts already paid and the saves
    // below include the new resources.
    gamePlayController_->seaBattleWin->ShowRewards(lines);
    gamePlayController_->saveController->SaveShips();
    gamePlayController_->saveController->SaveResources();
    QuestManager::ReportSceneRunCompleted(SceneTarget::SeaBattle, true);
}

GeneratedReward SeaBattleController::Grant(const ShipRewardEntry& reward) {
    ItemData_Scriptable& item = *reward.itemData;
    // The upper bound of Range is left out, hence the + 1: a reward of 2 to 4 calls Range(2, 5)
    // and can give 2, 3 or 4.
    const int amount = Random().Range(reward.minAmount, reward.maxAmount + 1);
    if (reward.rewardType == RewardType::Resource) {
        gamePlayController_->resourcesData->AddResourceAmount(item.itemName, amount);
    } else {
        // Items are not counted like resources: an amount of 3 makes three separate instances,
        // though the reward window gets one line with 3.
        for (int made = 0; made < amount; ++made) {
            gamePlayController_->inventory_Container->AddItemToInventory(std::make_shared<ItemInstance>(item));
        }
    }
    return {item.itemName, item.itemSprite, amount};
}

}  // namespace tide
