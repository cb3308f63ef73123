#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace tide {

class Corridor;

/// Walks its object over the navigation mesh, along a path or at a given velocity, sliding along edges.
/// Paths are found at once, so none is ever pending. Placing the object places the agent.
class NavAgent final : public Component {
public:
    float speed = 3.5f;
    float acceleration = 30;
    float angularSpeed = 720;  ///< Degrees a second.
    float stoppingDistance = 0;
    float radius = 0.5f;         ///< The room that it keeps from other agents.
    bool updateRotation = true;  ///< Turns the object along the path.
    bool avoidsOthers = true;    ///< When false it is never steered or pushed aside; the others make way.

    NavAgent();
    ~NavAgent() override;

    /// Heads for the nearest point that can be reached. False when the agent is not on the mesh. Cheap to repeat.
    bool SetDestination(Vec3 destination);
    void ResetPath();
    bool HasPath() const;
    PathStatus GetPathStatus();
    /// Along the path to its end; 0 without a path.
    float RemainingDistance();

    bool IsStopped() const { return stopped_; }
    /// A stopped agent brakes and keeps its path.
    void SetStopped(bool stopped) { stopped_ = stopped; }

    /// What the agent is trying to do, whatever is in its way; exactly zero at rest.
    Vec3 Velocity() const { return velocity_; }
    /// Overrides the path and the stop until the next step has passed; set it every step to drive the agent.
    void SetVelocity(Vec3 velocity);
    /// Shifts the agent at once, sliding along edges.
    void Move(Vec3 offset);
    /// Puts the agent at `position`, at rest and without a path. False when there is no mesh near.
    bool Warp(Vec3 position);
    /// False too while the agent is not live.
    bool IsOnNavMesh();

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;

    bool IsDriven() const;
    Vec3 PathVelocity(float seconds);
    void Advance(Vec3 offset);

    std::unique_ptr<Corridor> corridor_;
    Vec3 velocity_;
    Vec3 placed_;  ///< Where the object was left, to notice when something else moves it.
    std::optional<std::int64_t> drivenStep_;
    bool stopped_ = false;
};

}  // namespace tide
