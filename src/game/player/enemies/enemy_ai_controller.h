#pragma once

#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace tide {

class Animator;
class NavAgent;

/// A harmless watcher: it walks a ring of waypoints, and runs to where it last saw the player in its view cone.
class EnemyAIController : public Component {
public:
    Ref<NavAgent> navMeshAgent;
    Ref<Animator> animator;
    std::vector<Ref<Object>> waypoints;
    float startWaitTime = 4;  ///< Seconds at each waypoint, and before a chase is given up.
    float speedWalk = 6;
    float speedRun = 9;
    float viewRadius = 15;
    float viewAngle = 90;  ///< From one edge of the cone to the other.
    LayerMask playerMask;
    LayerMask obstacleMask;
    int Health = 0;

    bool IsPatrolling() const { return m_IsPatrol; }
    void TakeDamage(int damage);
    /// From now on the chase neither takes a new aim nor ends.
    void CaughtPlayer() { m_CaughtPlayer = true; }
    /// Shrinks the watcher to nothing.
    void StartDieCoroutine();

private:
    void OnStart() override;
    void OnFrame() override;

    void LookAround();
    void Patrol();
    void Chase();
    void HeadForWaypoint();
    void Move(float speed, std::string_view trigger);
    void Stop();

    std::size_t m_CurrentWaypointIndex = 0;
    Vec3 m_PlayerPosition;
    float m_WaitTime = 0;
    bool m_playerInRange = false;
    bool m_IsPatrol = true;
    bool m_CaughtPlayer = false;
};

}  // namespace tide
