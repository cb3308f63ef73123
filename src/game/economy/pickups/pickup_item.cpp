/*
 * Takes thrown loot through falling, settled and flying to the player. Launch sets two deadlines
 * and pushes the body; touching the ground starts Settle, which waits out the first deadline,
 * freezes the body and turns on the sensing sphere. A player inside that sphere after the second
 * deadline starts the pull, which ends by crediting the loot and destroying the object.
 */
#include "game/economy/pickups/pickup_item.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/feedback/feedback_player.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/item_data.h"
#include "game/core/data/item_instance.h"
#include "game/core/data/tags.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/player/character/player.h"
#include "game/quests/chain/quest_manager.h"

namespace tide {

QuestManager* PickupItem::_questManager() {
    Ref<QuestManager>& shared = Static<Ref<QuestManager>>();
    // `shared` refers to the common slot, so one successful search serves all pickups, while a
    // failed one is repeated at the next call.
    if (!shared) shared = FindFirst<QuestManager>();
    return shared;
}

void PickupItem::OnCreate() {
    if (!_questManager()) Log::Warning("QuestManager не найден в сцене!");
    rb_ = object().Get<RigidBody>();
    boxCollider_ = object().Get<BoxCollider>();
    sphereCollider_ = object().Get<SphereCollider>();
    sphereCollider_->SetTrigger();
    // Comes last, since it uses all three components fetched above.
    EnterFallingPhase();
}

void PickupItem::EnterFallingPhase() {
    // A settling left over from an earlier landing would otherwise freeze the loot in the middle
    // of its new flight.
    settling_.Stop();
    _readyToMagnet = false;
    boxCollider_->SetEnabled(true);
    sphereCollider_->SetEnabled(false);
    rb_->SetKinematic(false);
    rb_->WakeUp();
    object().SetLayer(fallingLayer);
}

void PickupItem::Launch(Vec3 dir) {
    EnterFallingPhase();
    _canEnablePickupAt = Time::Now() + minPickupDelay;
    // With the default delays, loot launched at 10 s may settle from 10.6 s and be pulled in from
    // 10.85 s.
    _canMagnetAt = _canEnablePickupAt + magnetDelay;
    // The threshold is a squared length, so a flat direction shorter than about 0.03 counts as
    // none.
    const Vec3 direction = SqrLength(Flat(dir)) > 0.001f ? Normalized(Flat(dir)) : Random().InsideUnitSphere();
    rb_->AddForce(direction * launchForwardForce + kUp * launchUpForce, ForceMode::VelocityChange);
    rb_->AddTorque(Random().OnUnitSphere() * launchTorque, ForceMode::VelocityChange);
}

void PickupItem::OnContact(const Contact& contact) {
    // Loot can bounce and touch the ground many times; only the first touch after a launch starts
    // a settling.
    if (contact.other.object().GetLayer() != layers::kGround || _readyToMagnet || settling_.IsRunning()) return;
    settling_ = Start(Settle());
}

Routine PickupItem::Settle() {
    // Loot that lands 0.4 s after its launch stays loose for the remaining 0.2 s. Loot that was
    // never launched has a deadline of 0 and settles at once.
    if (const float wait = _canEnablePickupAt - Time::Now(); wait > 0) co_await WaitSeconds(wait);
    rb_->SetKinematic(true);
    sphereCollider_->SetEnabled(true);
    object().SetLayer(pickupLayer);
    _readyToMagnet = true;
    if (auto* animator = object().GetInChildren<Animator>()) animator->SetTrigger("Land");
}

/// Asked every step, so that a player who was already near when it landed need not walk away and back.
void PickupItem::OnTriggerStay(Collider& other) {
    if (isPickedUp || !_readyToMagnet || Time::Now() < _canMagnetAt || !other.object().HasTag(tags::kPlayer)) return;
    if (auto* player = other.object().Get<Player>()) Start(PullTo(player));
}

Routine PickupItem::PullTo(Ref<Player> player) {
    // OnTriggerStay checks this flag; without it, a further call could start a second pull and
    // credit the loot twice.
    isPickedUp = true;
    boxCollider_->SetEnabled(false);
    sphereCollider_->SetEnabled(false);
    if (pickupFeedback) pickupFeedback->Play();

    const Ref<Object> hand = player->itemHandleTransfroms.front();
    Vec3 handPosition = hand->Position();
    while (Distance(object().Position(), handPosition) > pickupDistance) {
        // Each frame covers a share of what is left, so the loot slows as it nears: at 60 frames a
        // second and a speed of 10, a sixth, or 0.3 of 1.8. It ends at `pickupDistance` because
        // the steps shrink with the way.
        object().SetPosition(Lerp(object().Position(), handPosition, Time::Delta() * pullSpeed));
        co_await NextFrame();
        if (!hand) co_return;
        // Carried along with the hand, or it would trail a running player for ever.
        object().Move(hand->Position() - handPosition);
        handPosition = hand->Position();
    }

    Credit(*player);
    player->gamePlayController->inventory_Container->CheckEquipment();
    player->gamePlayController->soundManager->ItemTake(0);
    if (numbersPro) numbersPro->Spawn(player->object().Position() + kUp, static_cast<float>(resourceAmount));
    if (pickupEffectPrefab) Instantiate(pickupEffectPrefab, object().Position());
    // Kept for the end, as the steps above still read this component and its object.
    Destroy(object());
}

// Loot without data credits nothing, though the caller still plays its effects and removes it. A
// unique item other than a cannon becomes one inventory item, whatever `resourceAmount` says. The
// rest is added to the player's count under its name, saved, and reported to the quests if there
// is a manager.
void PickupItem::Credit(Player& player) {
    if (!itemData) return;
    GamePlayController& controller = *player.gamePlayController;
    if (itemData->IsUnique() && itemData->craftItemType != CraftItemType::Cannon) {
        const ItemPtr item = ItemInstance::CreateFromLoot(*itemData);
        controller.inventory_Container->AddItemToInventory(item);
        Log::Info("Picked up unique item: {} | ID: {}", itemData->itemName, item->uniqueID);
        return;
    }
    player.AddToResourceCount(itemData->itemName, resourceAmount);
    Log::Info("Picked up resource: {} | Amount: {}", itemData->itemName, resourceAmount);
    controller.saveController->SaveResources();
    if (QuestManager* quests = _questManager()) {
        quests->UpdateProgress(QuestGoalType::CollectResource, itemData->itemName, resourceAmount);
    }
}

}  // namespace tide
