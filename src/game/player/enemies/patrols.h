#pragma once

#include <vector>

#include "engine/scene/prefab.h"

namespace tide {

class Animator;
class EnemyScript;
class NavAgent;

/// Makes a figure every ten seconds, without limit.
class EnemySpawner : public Component {
public:
    Ref<Object> spawnPos;
    Prefab enemyPrefab;

private:
    void OnStart() override { Start(Spawn()); }
    Routine Spawn();
};

/// Strolls among a set of points in random order, resting at each. Disabling it ends the stroll.
class PatrolScript : public Component {
public:
    std::vector<Ref<Object>> patrolDestinations;
    Ref<NavAgent> navMeshAgent;
    Ref<Animator> animator;
    /// A bot that takes the figure over, at `fighterSpeed`, once it is hurt or has someone in range.
    Ref<EnemyScript> fighter;
    float fighterSpeed = 0;

private:
    void OnStart() override;
    void OnDisable() override { StopRoutines(); }
    Routine Patrol();
    Routine HandOverToFighter();
    void ChooseNextDestination();

    int currentDestinationIndex_ = 0;
    int previousIndex_ = 0;
};

}  // namespace tide
