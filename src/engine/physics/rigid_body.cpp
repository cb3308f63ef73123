/*
 * Holds the state of a body that game code sets, and leaves the motion to the simulation.
 * Velocities and impulses are stored here and mark the body as disturbed; the next step takes them
 * over through the proxy. A change of life or of the kinematic flag goes through Regroup, which
 * enters or removes the body and has the colliders below it join afresh.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/proxies.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

bool IsAgainstMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

Vec3 OverOneStep(Vec3 push, ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? push * Time::kStep : push;
}

}  // namespace

RigidBody::RigidBody(Motion motion) : kinematic_(motion == Motion::Kinematic), proxy_(new BodyProxy{*this}) {}

RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    // The object may be shown between two steps, so it is first put where the last step left it.
    if (IsLive() && !kinematic_) proxy_->Restore();
    kinematic_ = kinematic;
    velocity_ = angularVelocity_ = angularImpulse_ = {};
    if (IsLive()) Regroup();
}

void RigidBody::SetVelocity(Vec3 velocity) {
    // Setting the same velocity again does not wake a sleeping body.
    if (kinematic_ || velocity == velocity_) return;
    velocity_ = velocity;
    WakeUp();
}

void RigidBody::SetAngularVelocity(Vec3 angularVelocity) {
    if (kinematic_ || angularVelocity == angularVelocity_) return;
    angularVelocity_ = angularVelocity;
    WakeUp();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    // A Force of 10 on a mass of 2 adds 5 times the step length to the velocity; an Impulse of 10
    // adds 5.
    SetVelocity(velocity_ + OverOneStep(force, mode) / (IsAgainstMass(mode) ? mass : 1.0f));
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (kinematic_) return;
    (IsAgainstMass(mode) ? angularImpulse_ : angularVelocity_) += OverOneStep(torque, mode);
    WakeUp();
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius, float lift, ForceMode mode) {
    const Vec3 away = object().Position() - origin;
    // At distance 1 with radius 4 the strength is 0.75. A radius of zero or less means full
    // strength at any distance.
    const float strength = radius > 0 ? Clamp01(1 - Length(away) / radius) : 1;
    const Vec3 direction = Normalized(away + kUp * lift);
    AddForce((direction == Vec3() ? kUp : direction) * force * strength, mode);
}

void RigidBody::MovePosition(Vec3 position) {
    // Several moves in one step add up, and the first move in a later step starts again from zero.
    // The way is measured before the object is placed.
    if (carriedStep_ != Time::StepCount()) carriedVelocity_ = {};
    carriedStep_ = Time::StepCount();
    carriedVelocity_ += (position - object().Position()) / Time::kStep;
    object().SetPosition(position);
}

void RigidBody::MoveRotation(Quat rotation) {
    object().SetRotation(rotation);
}

bool RigidBody::IsSleeping() const {
    return !disturbed_ && proxy_->simulated && !proxy_->simulated->isActive();
}

void RigidBody::OnEnable() {
    Regroup();
}

void RigidBody::OnDisable() {
    Regroup();
}

void RigidBody::Regroup() {
    // Comes before the colliders join again, as joining takes apart and refills the body's list of
    // parts.
    Static<PhysicsWorld>().SetDynamic(*proxy_, IsLive() && !kinematic_);
    for (Collider* collider : object().GetAllInChildren<Collider>()) collider->Reshape();
}

}  // namespace tide
