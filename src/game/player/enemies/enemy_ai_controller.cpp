#include "game/player/enemies/enemy_ai_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/scene/find.h"
#include "game/core/common/gait.h"
#include "game/core/data/tags.h"

namespace tide {
namespace {

constexpr float kGivesUpBeyond = 6;
constexpr float kStandsBeyond = 2.5f;

}  // namespace

void EnemyAIController::OnStart() {
    HeadForWaypoint();
}

void EnemyAIController::OnFrame() {
    LookAround();
    isPatrol_ ? Patrol() : Chase();
}

void EnemyAIController::LookAround() {
    const Vec3 here = object().Position();
    for (const Collider* collider : Physics::OverlapSphere(here, viewRadius, playerMask)) {
        const Vec3 there = collider->object().Position();
        const float distance = Distance(here, there);
        if (Angle(object().Forward(), there - here) < viewAngle / 2) {
            playerInRange_ = !Physics::Raycast(here + kUp, there - here, distance, obstacleMask);
            if (playerInRange_) isPatrol_ = false;
        }
        if (distance > viewRadius) playerInRange_ = false;
        if (playerInRange_) playerPosition_ = there;
    }
}

void EnemyAIController::Patrol() {
    if (waypoints.empty()) return;
    navMeshAgent->SetDestination(waypoints[currentWaypointIndex_]->Position());
    if (!HasArrived(*navMeshAgent)) return;
    if (waitTime_ <= 0) {
        currentWaypointIndex_ = (currentWaypointIndex_ + 1) % waypoints.size();
        HeadForWaypoint();
    } else {
        Stop();
        waitTime_ -= Time::Delta();
    }
}

void EnemyAIController::Chase() {
    if (!caughtPlayer_) {
        Move(speedRun, "Run");
        navMeshAgent->SetDestination(playerPosition_);
    }
    if (!HasArrived(*navMeshAgent)) return;

    const Object* player = FindWithTag(tags::kPlayer);
    const float distance = player ? Distance(object().Position(), player->Position()) : kGivesUpBeyond;
    if (waitTime_ <= 0 && !caughtPlayer_ && distance >= kGivesUpBeyond) {
        isPatrol_ = true;
        return HeadForWaypoint();
    }
    if (distance >= kStandsBeyond) Stop();
    waitTime_ -= Time::Delta();
}

void EnemyAIController::HeadForWaypoint() {
    waitTime_ = startWaitTime;
    if (waypoints.empty()) return Stop();
    Move(speedWalk, "Walk");
    navMeshAgent->SetDestination(waypoints[currentWaypointIndex_]->Position());
}

void EnemyAIController::Move(float speed, std::string_view trigger) {
    navMeshAgent->speed = speed;
    Walk(*navMeshAgent, *animator, trigger);
}

void EnemyAIController::Stop() {
    navMeshAgent->speed = 0;
    Halt(*navMeshAgent, *animator);
}

void EnemyAIController::TakeDamage(int damage) {
    Health -= damage;
    if (Health > 0) return;
    Stop();
    SwitchTo(*animator, "Die");
    // Its next frame would walk on, and take the trigger back.
    SetEnabled(false);
}

void EnemyAIController::StartDieCoroutine() {
    Start(Tween(0.5f, [this, size = object().LocalScale()](float t) { object().SetLocalScale(size * (1 - t)); }));
}

}  // namespace tide
