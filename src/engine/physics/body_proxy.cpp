/*
 * Keeps a RigidBody and its object in line with a Bullet body. Assemble builds the Bullet body
 * from the colliders, Push hands it the pose, velocities and settings for a step, and Pull takes
 * the results back. Show then places the object between the last two poses, and Restore returns it
 * to the current one. Throughout, `left` holds the pose in which the proxy last saw the object, so
 * that NoticeMoves can detect moves made by other code.
 */
#include "engine/core/time.h"
#include "engine/physics/proxies.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

constexpr float kRollingFriction = 0.04f;
/// A body slower than this for two seconds falls asleep; units and radians a second.
constexpr float kRestingSpeed = 0.15f;
constexpr float kRestingSpin = 0.5f;

btVector3 Freedom(Axes frozen) {
    return {frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f};
}

std::unique_ptr<btCollisionShape> HullOf(const Volume& volume) {
    auto hull = std::make_unique<btConvexHullShape>();
    // For a mesh, halfSize holds the object's scale. Passing false puts off the bounds, which are
    // worked out once after the loop.
    for (Vec3 vertex : volume.mesh->vertices) hull->addPoint(ToBullet(vertex * volume.halfSize), false);
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    return hull;
}

/// A sphere that fits well inside the shape, so that sweeping it ignores what the shape only slides along.
float SweptRadiusOf(const btCollisionShape& shape) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    // A box of 1 by 2 by 3 gives 0.4, whereas 0.5 would already touch its nearest faces.
    return 0.4f * size[size.minAxis()];
}

}  // namespace

void BodyProxy::Assemble() {
    const Object& object = body.object();
    const btTransform toBody = ToBullet(object.Position(), object.Rotation()).inverse();
    // Parts lend the body their own shape, except meshes: Bullet's triangle meshes are meant for
    // things that stand still, so a hull is built and kept in ownShapes.
    const auto shapeOf = [&](const Collider& part) {
        const Solid& solid = *part.Proxy().solid;
        if (solid.GetVolume().kind != Volume::Kind::Mesh) return &solid.Shape();
        return ownShapes.emplace_back(HullOf(solid.GetVolume())).get();
    };

    ownShapes.clear();
    centerOfMass.setIdentity();
    if (parts.empty()) {
        // Bullet needs some shape to work out the inertia, so a body without colliders gets a
        // ball.
        shape = ownShapes.emplace_back(std::make_unique<btSphereShape>(0.5f)).get();
    } else if (parts.size() == 1) {
        shape = shapeOf(*parts.front());
        // Taking the part's pose as the body's frame lets its shape be used directly, without a
        // compound around it.
        centerOfMass = toBody * parts.front()->Proxy().solid->Pose();
    } else {
        Vec3 middle;
        for (const Collider* part : parts) middle += part->Proxy().solid->GetVolume().center;
        // A plain average of the centres, whatever the sizes: parts at x = 0 and 4 balance at 2,
        // and become children at -2 and 2.
        centerOfMass.setOrigin(toBody * ToBullet(middle / static_cast<float>(parts.size())));
        auto compound = std::make_unique<btCompoundShape>(false);
        for (const Collider* part : parts) {
            compound->addChildShape(centerOfMass.inverse() * toBody * part->Proxy().solid->Pose(), shapeOf(*part));
        }
        shape = ownShapes.emplace_back(std::move(compound)).get();
    }

    simulated = std::make_unique<btRigidBody>(body.mass, nullptr, shape);
    simulated->setUserPointer(this);
    // Otherwise adding the body to a world would replace the gravity that Push sets.
    simulated->setFlags(BT_DISABLE_WORLD_GRAVITY);
    simulated->setSleepingThresholds(kRestingSpeed, kRestingSpin);
    simulated->setRollingFriction(kRollingFriction);
    simulated->setSpinningFriction(kRollingFriction);
    simulated->setCcdSweptSphereRadius(SweptRadiusOf(*shape));
    // A threshold of 0 turns the sweep off, which is the case for compounds and for bodies without
    // parts.
    simulated->setCcdMotionThreshold(parts.size() == 1 ? SweptRadiusOf(*shape) : 0);
    simulated->setWorldTransform(toBody.inverse() * centerOfMass);
    body.WakeUp();
}

bool BodyProxy::Push() {
    // Has to precede NoticeMoves, which overwrites `previous` after a jump but leaves it alone
    // after a motion.
    previous = current;
    NoticeMoves();
    // Kept from before the step, as contacts will change the velocity; ApproachOf reads it.
    approach = body.velocity_;
    if (std::exchange(body.disturbed_, false)) simulated->activate(true);
    if (!simulated->isActive()) return false;

    btVector3 inertia;
    shape->calculateLocalInertia(body.mass, inertia);
    simulated->setMassProps(body.mass, inertia);
    simulated->setLinearFactor(Freedom(body.freezePosition));
    simulated->setAngularFactor(Freedom(body.freezeRotation));
    simulated->setFriction(body.friction);
    simulated->setRestitution(body.bounciness);
    simulated->setGravity(ToBullet(body.useGravity ? Physics::kGravity : Vec3()));

    // Dividing slows a body without ever reversing it: where drag times step is 1 the velocity
    // halves, and greater drag only brings it nearer to zero.
    const auto slowed = [](Vec3 velocity, float drag) { return ToBullet(velocity / (1 + drag * Time::kStep)); };
    simulated->setLinearVelocity(slowed(body.velocity_, body.drag) * simulated->getLinearFactor());
    simulated->setAngularVelocity(slowed(body.angularVelocity_, body.angularDrag) * simulated->getAngularFactor());
    simulated->setCenterOfMassTransform(ToBullet(current.position, current.rotation) * centerOfMass);
    // Comes after the velocity, which would overwrite its effect, and after the pose, which turns
    // the inertia into the world. The exchange makes it count once.
    simulated->applyTorqueImpulse(ToBullet(std::exchange(body.angularImpulse_, {})));
    return true;
}

void BodyProxy::Pull() {
    body.velocity_ = FromBullet(simulated->getLinearVelocity());
    body.angularVelocity_ = FromBullet(simulated->getAngularVelocity());
    if (!simulated->isActive()) return;
    // Undoes the offset that Push applied, going from the centre of mass back to the object's
    // origin.
    const btTransform pose = simulated->getWorldTransform() * centerOfMass.inverse();
    current = {FromBullet(pose.getOrigin()), glm::normalize(FromBullet(pose.getRotation()))};
    Place(current);
}

void BodyProxy::Show(float stepFraction) {
    if (!simulated || !simulated->isActive()) return;
    // Picks up moves by other code before Place overwrites them.
    NoticeMoves();
    Place({Lerp(previous.position, current.position, stepFraction),
           Slerp(previous.rotation, current.rotation, stepFraction)});
    between = true;
}

void BodyProxy::Restore() {
    if (!std::exchange(between, false)) return;
    NoticeMoves();
    Place(current);
}

void BodyProxy::Place(const Pose& pose) {
    Object& object = body.object();
    object.SetPosition(pose.position);
    object.SetRotation(pose.rotation);
    // Read back from the object, since going through a parent's transform can round the values,
    // and NoticeMoves compares exactly.
    left = {object.Position(), object.Rotation()};
}

void BodyProxy::NoticeMoves() {
    const Pose now{body.object().Position(), body.object().Rotation()};
    // A move within a step is shown as motion; one between steps is a jump.
    const bool isMotion = body.carriedStep_ == Time::StepCount() && !between;
    // Position and rotation are treated apart: if an object shown between two poses is only
    // turned, its blended position must not become the current one.
    if (now.position != left.position) {
        current.position = now.position;
        if (!isMotion) previous.position = now.position;
        body.WakeUp();
    }
    if (now.rotation != left.rotation) {
        current.rotation = now.rotation;
        if (!isMotion) previous.rotation = now.rotation;
        body.WakeUp();
    }
    left = now;
}

Vec3 BodyProxy::ApproachOf(const RigidBody& body) {
    // A carried velocity counts only in the step for which it was set; an older one is ignored.
    const Vec3 carried = body.carriedStep_ == Time::StepCount() ? body.carriedVelocity_ : Vec3();
    return carried + (body.kinematic_ ? Vec3() : body.proxy_->approach);
}

}  // namespace tide
