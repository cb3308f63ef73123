/*
 * Starts, sustains and ends gathering from within a node's zone. GatherAt claims the node in
 * currentResource and sets the matching state on playerCombat, TurnTo rotates him only while that
 * claim lasts, and ChopTheTree passes the hit on to the claimed node.
 */
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/feedback/feedback_player.h"
#include "game/economy/nodes/resource_script.h"
#include "game/player/character/player.h"
#include "game/player/character/player_combat.h"

namespace tide {

/// Runs each step, for each node in whose zone he is.
void Player::GatherAt(Object& zone) {
    auto* node = zone.Get<ResourceScript>();
    if (!node || playerCombat->isDestroying) return;
    // Where two zones overlap, the node that he is working keeps him until it is spent.
    const bool isBusy = currentResource && playerCombat->isCollecting;
    if (isBusy && currentResource != node) return;

    currentResource = node;
    // An enemy keeps the work from starting, but the claim on the node stays.
    if (playerCombat->currentEnemy) return;

    const bool isChopping = animator->IsInState("Chop");
    if (!IsStanding() || playerCombat->enemyIsNear || !playerCombat->ToolFor(zone) || !node->CanCollect()) {
        if (isChopping) animator->ResetTrigger("Chop");
        currentResource = nullptr;
        playerCombat->isCollecting = false;
        return;
    }

    playerCombat->BeginCollecting(*node);
    ResetAllAnimatorTriggers(animator);
    if (!turning_.IsRunning()) turning_ = Start(TurnTo(zone.Position()));
    // Triggered only outside the state, so that calling this every step does not queue another
    // swing.
    if (!isChopping) animator->SetTrigger("Chop");
}

Routine Player::TurnTo(Vec3 point) {
    // Remembers which node the turn is for, so that it stops once another is claimed.
    const Ref<ResourceScript> node = currentResource;
    const Quat facing = LookRotation(Flat(point - object().Position()));
    for (float fraction = 0; fraction < 1; fraction += Time::Delta()) {
        if (!IsStanding() || currentResource.Get() != node.Get() || playerCombat->currentEnemy) co_return;
        object().SetRotation(Slerp(object().Rotation(), facing, fraction));
        co_await NextFrame();
    }
    // The loop ends before the fraction reaches 1, so the exact facing is set here.
    object().SetRotation(facing);
}

void Player::ChopTheTree() {
    if (!currentResource || currentResource->parts <= 0) return;
    if (playerCombat->mineFeedbacks) playerCombat->mineFeedbacks->Play();
    currentResource->ChopTheTree(ResourceScript::kByPlayer);
}

}  // namespace tide
