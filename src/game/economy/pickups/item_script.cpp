/*
 * Stills a collected drop by switching off its colliders, physics and animator, and holds back a
 * fresh one for a second.
 */
#include "game/economy/pickups/item_script.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace tide {

void ItemScript::MarkCollected() {
    collected = true;
    for (Collider* collider : object().GetAllInChildren<Collider>()) collider->SetEnabled(false);
    if (auto* body = object().Get<RigidBody>()) body->SetKinematic(true);
    if (auto* animator = object().GetInChildren<Animator>()) animator->SetEnabled(false);
}

void ItemScript::DestroyItem() {
    Destroy(parent.Get());
    Destroy(object());
}

Routine ItemScript::ColliderSwitch() {
    if (!boxCollider) co_return;
    boxCollider->SetEnabled(false);
    co_await WaitSeconds(1);
    // MarkCollected may have run during the wait; switching the collider on regardless would make
    // a carried drop touchable again.
    boxCollider->SetEnabled(!collected);
}

}  // namespace tide
