#include "game/player/runs/enemy_island_script.h"

#include "engine/scene/find.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/tags.h"
#include "game/player/runs/collected_at_scene.h"
#include "game/quests/chain/quest_manager.h"

namespace tide {

void EnemyIslandScript::OnStart() {
    gamePlayController = GamePlayController::Find();
    if (!gamePlayController) return;
    // Whatever an abandoned run had gathered is forfeit.
    gamePlayController->collectedAtScene->DisableAllCounters();

    for (Object* enemy : FindAllWithTag(tags::kEnemy)) gameObjects.emplace_back(enemy);
    for (Object* destroyable : FindAllWithTag(tags::kDestroyable)) destroyableObjects.emplace_back(destroyable);
    enemyObjects = gameObjects;
    enemyObjects.insert(enemyObjects.end(), destroyableObjects.begin(), destroyableObjects.end());
    Start(WatchForClear());
}

Routine EnemyIslandScript::WatchForClear() {
    while (!enemyObjects.empty()) {
        co_await WaitSeconds(1);
        std::erase_if(enemyObjects, [](const Ref<Object>& enemy) { return !enemy; });
    }
    gamePlayController->islandCleared->SetActive(true);
    QuestManager::ReportSceneRunCompleted(SceneTarget::EnemyIsland, true);
}

std::vector<Object*> EnemyIslandScript::TargetsLeft() const {
    std::vector<Object*> targets;
    for (Object* enemy : gameObjects) {
        if (enemy && !enemy->HasTag(kUntagged)) targets.push_back(enemy);
    }
    return targets;
}

}  // namespace tide
