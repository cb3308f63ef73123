#include "game/player/runs/enemy_island_script.h"

#include <algorithm>

#include "engine/scene/find.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/tags.h"
#include "game/player/character/player.h"
#include "game/player/runs/collected_at_scene.h"
#include "game/quests/chain/quest_manager.h"

namespace tide {
namespace {

/// A target falls when it is beaten, seconds before its body is taken away.
bool HasFallen(const Object* target) {
    return !target || target->HasTag(kUntagged);
}

}  // namespace

void EnemyIslandScript::OnStart() {
    gamePlayController = GamePlayController::Find();
    if (!gamePlayController) return;
    // Whatever an abandoned run had gathered is forfeit.
    gamePlayController->collectedAtScene->DisableAllCounters();

    for (Object* enemy : FindAllWithTag(tags::kEnemy)) gameObjects.emplace_back(enemy);
    for (Object* destroyable : FindAllWithTag(tags::kDestroyable)) destroyableObjects.emplace_back(destroyable);
    enemyObjects = gameObjects;
    // The zone in which a fixture is struck falls with it, and is not counted twice.
    for (Object* destroyable : destroyableObjects) {
        const auto isPartOf = [destroyable](const Object* enemy) { return destroyable->IsWithin(*enemy); };
        if (std::ranges::none_of(gameObjects, isPartOf)) enemyObjects.emplace_back(destroyable);
    }
    targetCount_ = static_cast<int>(enemyObjects.size());
    Start(WatchForClear());
}

/// Looks every frame, so that the island is cleared the moment that the display counts its last target down.
Routine EnemyIslandScript::WatchForClear() {
    const Ref<Player> hero = gamePlayController->player;
    for (;; co_await NextFrame()) {
        if (!hero || !hero->alive) co_return;
        std::erase_if(enemyObjects, [](const Ref<Object>& target) { return HasFallen(target); });
        if (enemyObjects.empty()) break;
    }
    cleared_ = true;
    gamePlayController->islandCleared->SetActive(true);
    QuestManager::ReportSceneRunCompleted(SceneTarget::EnemyIsland, true);
}

std::vector<Object*> EnemyIslandScript::TargetsLeft() const {
    std::vector<Object*> targets;
    for (Object* target : enemyObjects) {
        if (!HasFallen(target)) targets.push_back(target);
    }
    return targets;
}

}  // namespace tide
