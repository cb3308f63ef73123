#pragma once

#include <optional>

#include "engine/scene/prefab.h"
#include "engine/ui/floating_text.h"
#include "game/core/data/tags.h"

namespace tide {

class BoxCollider;
class FeedbackPlayer;
class Player;
class QuestManager;
class RigidBody;
class SphereCollider;
struct ItemData_Scriptable;

/// Thrown loot. It falls, settles on the ground, and flies into the player's hand when he comes near.
/// Its object needs a rigid body, a box collider to land on and a sphere collider to sense him with.
class PickupItem : public Component {
public:
    ItemData_Scriptable* itemData = nullptr;
    int resourceAmount = 1;
    float pullSpeed = 10;         ///< The share of the remaining way that is flown in a second.
    float pickupDistance = 0.2f;  ///< From the hand, at which it has arrived.
    Prefab pickupEffectPrefab;
    std::optional<FloatingText> numbersPro;
    Ref<FeedbackPlayer> pickupFeedback;
    bool isPickedUp = false;
    Layer fallingLayer = layers::kResourceCollider;  ///< While it falls, when it meets only the ground.
    Layer pickupLayer = layers::kResource;           ///< Once it has landed.

    float launchForwardForce = 3.5f;
    float launchUpForce = 4.5f;
    float launchTorque = 10;
    float minPickupDelay = 0.6f;  ///< Seconds from a launch until it may settle.
    float magnetDelay = 0.25f;    ///< Seconds more until it may be pulled in.

    /// Throws it that way along the ground, or any way when `dir` has no length there.
    void Launch(Vec3 dir);

private:
    void OnCreate() override;
    void OnContact(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;

    /// Shared by all pickups, and looked for in the scene while there is none.
    static QuestManager* _questManager();
    void EnterFallingPhase();
    Routine Settle();
    Routine PullTo(Ref<Player> player);
    void Credit(Player& player);

    Ref<BoxCollider> boxCollider_;
    Ref<SphereCollider> sphereCollider_;
    Ref<RigidBody> rb_;
    float _canEnablePickupAt = 0;  ///< Game time; 0 until it is launched.
    float _canMagnetAt = 0;
    bool _readyToMagnet = false;
    RoutineHandle settling_;
};

}  // namespace tide
