#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

namespace tide {

class GamePlayController;
struct GeneratedReward;
struct ShipRewardEntry;

/// Runs one sea battle: launches the enemy's ships, starts the display, and pays out when all of them are sunk.
class SeaBattleController : public Component {
public:
    // Paired by index.
    std::vector<Ref<Object>> enemyShipSpawnPoints;
    std::vector<Prefab> enemyShipPrefabs;

    std::vector<Ref<Object>> spawnedEnemyShips;

    void CheckVictoryCondition();

private:
    void OnStart() override;

    void SpawnEnemyShips(Object* playerTarget);
    void Win();
    GeneratedReward Grant(const ShipRewardEntry& reward);

    Ref<GamePlayController> gamePlayController_;
};

}  // namespace tide
