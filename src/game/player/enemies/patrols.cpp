/*
 * Makes figures at a steady pace, and walks a figure among given points. Patrol loops through
 * choosing, walking and resting, while HandOverToFighter waits beside it for a reason to let the
 * fighter take control; disabling the component ends both routines.
 */
#include "game/player/enemies/patrols.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "game/core/common/gait.h"
#include "game/player/enemies/enemy_script.h"

namespace tide {

Routine EnemySpawner::Spawn() {
    while (spawnPos) {
        Instantiate(enemyPrefab, spawnPos->Position());
        co_await WaitSeconds(10);
    }
}

void PatrolScript::OnStart() {
    if (patrolDestinations.empty()) {
        Log::Error("No patrol destinations set. Please assign patrol destinations in the Inspector.");
        return SetEnabled(false);
    }
    Start(Patrol());
    if (fighter) Start(HandOverToFighter());
}

Routine PatrolScript::HandOverToFighter() {
    co_await WaitUntil([this] { return fighter->hitted || (fighter->alive && fighter->HasDefenderInRange()); });
    navMeshAgent->speed = fighterSpeed;
    fighter->StartingCheckPlayer();
    // Comes last, because OnDisable stops this routine along with the stroll.
    SetEnabled(false);
}

Routine PatrolScript::Patrol() {
    co_await WaitSeconds(1);
    while (true) {
        ChooseNextDestination();
        navMeshAgent->SetDestination(patrolDestinations[currentDestinationIndex_]->Position());
        Walk(*navMeshAgent, *animator, "Walk");
        co_await WaitUntil([this] { return HasArrived(*navMeshAgent); });
        Halt(*navMeshAgent, *animator);
        co_await WaitSeconds(3);
    }
}

void PatrolScript::ChooseNextDestination() {
    const int count = static_cast<int>(patrolDestinations.size());
    // The last draw that is neither the current nor the previous point wins; without one it stays
    // 0. With 3 points, current 1 and previous 0, only 2 qualifies.
    int next = 0;
    for (int draw = 0; draw < count; ++draw) {
        const int index = Random().Range(0, count);
        if (index != currentDestinationIndex_ && index != previousIndex_) next = index;
    }
    previousIndex_ = currentDestinationIndex_;
    currentDestinationIndex_ = next;
}

}  // namespace tide
