/*
 * Switches a watcher between patrol and chase. Each frame `LookAround` updates what it knows of
 * the player, and then one of the two modes steers the agent. They share `m_WaitTime`, which runs
 * down after arrival and is refilled by `HeadForWaypoint`. A sighting starts the chase; a finished
 * wait with the player far off ends it.
 */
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
    // Looking comes first, so that a sighting turns into a chase in the same frame.
    LookAround();
    m_IsPatrol ? Patrol() : Chase();
}

void EnemyAIController::LookAround() {
    const Vec3 here = object().Position();
    for (const Collider* collider : Physics::OverlapSphere(here, viewRadius, playerMask)) {
        const Vec3 there = collider->object().Position();
        const float distance = Distance(here, there);
        // The angle is measured from the centre line, so a `viewAngle` of 90 allows 45 to each
        // side.
        if (Angle(object().Forward(), there - here) < viewAngle / 2) {
            // Tested only inside the cone. Once seen, a player who leaves the cone but stays in
            // the sphere is still tracked, as the flag keeps its value.
            m_playerInRange = !Physics::Raycast(here + kUp, there - here, distance, obstacleMask);
            if (m_playerInRange) m_IsPatrol = false;
        }
        // The sphere also catches a collider that merely reaches into it, while its object's
        // position lies beyond the radius.
        if (distance > viewRadius) m_playerInRange = false;
        if (m_playerInRange) m_PlayerPosition = there;
    }
}

void EnemyAIController::Patrol() {
    // Also protects the remainder below from a division by zero.
    if (waypoints.empty()) return;
    navMeshAgent->SetDestination(waypoints[m_CurrentWaypointIndex]->Position());
    if (!HasArrived(*navMeshAgent)) return;
    if (m_WaitTime <= 0) {
        m_CurrentWaypointIndex = (m_CurrentWaypointIndex + 1) % waypoints.size();
        HeadForWaypoint();
    } else {
        Stop();
        m_WaitTime -= Time::Delta();
    }
}

void EnemyAIController::Chase() {
    if (!m_CaughtPlayer) {
        Move(speedRun, "Run");
        navMeshAgent->SetDestination(m_PlayerPosition);
    }
    if (!HasArrived(*navMeshAgent)) return;

    const Object* player = FindWithTag(tags::kPlayer);
    // A missing player counts as just far enough away to give up.
    const float distance = player ? Distance(object().Position(), player->Position()) : kGivesUpBeyond;
    // Until then the watcher lingers where it arrived. The wait may run below zero while the
    // player stays within 6 units, and the chase then ends as soon as he is farther off.
    if (m_WaitTime <= 0 && !m_CaughtPlayer && distance >= kGivesUpBeyond) {
        m_IsPatrol = true;
        return HeadForWaypoint();
    }
    if (distance >= kStandsBeyond) Stop();
    m_WaitTime -= Time::Delta();
}

void EnemyAIController::HeadForWaypoint() {
    m_WaitTime = startWaitTime;
    if (waypoints.empty()) return Stop();
    Move(speedWalk, "Walk");
    navMeshAgent->SetDestination(waypoints[m_CurrentWaypointIndex]->Position());
}

void EnemyAIController::Move(float speed, std::string_view trigger) {
    navMeshAgent->speed = speed;
    Walk(*navMeshAgent, *animator, trigger);
}

void EnemyAIController::Stop() {
    // Each later `Move` sets the speed again, so zero does not stick.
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
    // The size is captured once, since scaling the current size at every step would compound.
    // Halfway through, the watcher is half as large.
    Start(Tween(0.5f, [this, size = object().LocalScale()](float t) { object().SetLocalScale(size * (1 - t)); }));
}

}  // namespace tide
