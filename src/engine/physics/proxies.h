#pragma once

// The physics world's own notes on each collider and body.

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/physics/solid.h"

namespace tide {

struct ColliderProxy {
    Collider& collider;
    std::optional<Solid> solid;
    btDbvtNode* leaf = nullptr;  ///< In the tree of `layer`; null while the collider is not live.
    Layer layer = Layer::Default;
    Ref<Object> parent;
    Ref<RigidBody> body;
    /// The dynamic body that this is a solid part of.
    Ref<RigidBody> partOf;
    /// Stands in the simulation for a solid collider that is not part of a dynamic body.
    std::unique_ptr<btCollisionObject> fixture;
    Vec3 offset;  ///< From the dynamic body, when it was last assembled.
    Quat turn;

    bool stale = false;      ///< Has changed since the trees were brought up to date.
    bool reshaped = true;    ///< By more than a move.
    bool unchecked = false;  ///< Has changed since the trigger overlaps were found.
    bool unplaced = false;   ///< Has changed since its fixture was placed.
};

struct BodyProxy {
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    RigidBody& body;
    std::vector<Ref<Collider>> parts;
    std::vector<std::unique_ptr<btCollisionShape>> ownShapes;
    btCollisionShape* shape = nullptr;
    std::unique_ptr<btRigidBody> simulated;  ///< Null until the next step has assembled the body.
    btTransform centerOfMass;                ///< In the object's frame.

    Pose previous, current;  ///< Before and after the last step.
    Pose left;               ///< Where the object was left, to notice when something else moves it.
    Vec3 approach;           ///< The velocity at the start of the last step.
    bool between = false;    ///< The object is shown between `previous` and `current`.

    /// Makes the simulated body from the solid colliders.
    void Assemble();
    /// Hands the component's state to the simulation, and says whether the body is awake.
    bool Push();
    void Pull();
    void Show(float stepFraction);
    /// Puts the object back where the last step left it, unless something else has moved it since.
    void Restore();
    /// The body's own velocity and what `MovePosition` adds to it.
    static Vec3 ApproachOf(const RigidBody& body);

private:
    void Place(const Pose& pose);
    void NoticeMoves();
};

}  // namespace tide
