#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace tide {

struct BodyProxy;

enum class ForceMode {
    Force,           ///< Acts for one step, against the mass.
    Acceleration,    ///< Acts for one step, whatever the mass.
    Impulse,         ///< At once, against the mass.
    VelocityChange,  ///< At once, whatever the mass.
};

enum class Motion {
    Dynamic,    ///< Moved by gravity, forces and collisions.
    Kinematic,  ///< Moved only through its object; it pushes dynamic bodies and sets off triggers.
};

/// A choice of the world's axes.
struct Axes {
    bool x = false, y = false, z = false;
};
inline constexpr Axes kAllAxes{true, true, true};

/// Makes one body of the colliders on and below its object. A body of one solid collider never tunnels.
/// Placing the object places the body.
class RigidBody final : public Component {
public:
    float mass = 1;
    bool useGravity = true;
    float drag = 0;  ///< The share of the velocity that is lost in a second, roughly.
    float angularDrag = 0.05f;
    float friction = 0.6f;
    float bounciness = 0;  ///< 0..1.
    Axes freezePosition;
    Axes freezeRotation;
    /// The body passes through the colliders on and below this object, as a shot does through its shooter.
    Ref<Object> ignored;

    explicit RigidBody(Motion motion = Motion::Dynamic);
    ~RigidBody() override;

    bool IsKinematic() const { return kinematic_; }
    /// A body that turns kinematic comes to rest, and takes no forces until it is dynamic again.
    void SetKinematic(bool kinematic);

    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 angularVelocity);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `origin`, fading to nothing at `radius`. `lift` lowers the origin, to throw things upward.
    void AddExplosionForce(float force, Vec3 origin, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

    /// Places the object, and counts the way as this step's motion in the relative velocity of contacts.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    /// A dynamic body that has lain still for a while costs nothing until it is disturbed.
    bool IsSleeping() const;
    void WakeUp() { disturbed_ = true; }

private:
    friend class PhysicsWorld;
    friend struct BodyProxy;

    void OnEnable() override;
    void OnDisable() override;
    void Regroup();

    bool kinematic_;
    bool disturbed_ = true;
    Vec3 velocity_;
    Vec3 angularVelocity_;
    Vec3 angularImpulse_;  ///< Waits for the next step, which knows the body's inertia.
    Vec3 carriedVelocity_;
    std::int64_t carriedStep_ = -1;
    std::unique_ptr<BodyProxy> proxy_;
};

}  // namespace tide
