/*
 * Lists the breakables and resource nodes whose triggers the hero is in, and turns them into
 * smashing or gathering. The trigger callbacks maintain the lists, and the two Handle methods pick
 * the nearest entry from them. isCollecting is set for both kinds of work while isDestroying marks
 * smashing alone, so ending a smash clears both. Hits arrive through DestroyTheDestroyable and
 * OnChopHit, which check the target again before acting.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/feedback/feedback_player.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/core/common/goods_flight.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/item_data.h"
#include "game/core/data/item_instance.h"
#include "game/core/data/tags.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/grid/grid_object_script.h"
#include "game/economy/nodes/resource_script.h"
#include "game/player/character/player.h"
#include "game/player/character/player_combat.h"
#include "game/player/character/stack_pool.h"
#include "game/player/fixtures/destroyable_object.h"

namespace tide {
namespace {

// At or above this speed he counts as moving. HandleResourceCollecting compares squares, so its
// limit there is 0.01.
constexpr float kStandingSpeed = 0.1f;

// NearestOf dereferences every entry, so the handlers prune their list with this before they pick
// from it.
void DropVanished(std::vector<Ref<Collider>>& colliders) {
    std::erase_if(colliders, [](const Ref<Collider>& collider) { return !collider || !collider->IsLive(); });
}

// Each enter event adds one entry, so each exit takes out one. A collider that is not listed is
// ignored.
void RemoveOnce(std::vector<Ref<Collider>>& colliders, const Collider& collider) {
    const auto listed = std::ranges::find(colliders, &collider, &Ref<Collider>::Get);
    if (listed != colliders.end()) colliders.erase(listed);
}

/// Of a list that is not empty; the first wins a tie.
Object& NearestOf(const std::vector<Ref<Collider>>& colliders, Vec3 position) {
    const auto sqrDistance = [position](Collider* each) { return SqrDistance(each->object().Position(), position); };
    return (*std::ranges::min_element(colliders, {}, sqrDistance))->object();
}

}  // namespace

void PlayerCombat::OnTriggerEnter(Collider& other) {
    const std::string_view tag = other.object().Tag();
    if (tag == tags::kDestroyable) {
        destroyableTargets_.push_back(other);
    } else if (ResourceScript::IsNodeTag(tag)) {
        resourceTargets_.push_back(other);
    } else {
        EnterExchangeZone(other.object());
    }
}

void PlayerCombat::OnTriggerExit(Collider& other) {
    Object& zone = other.object();
    LeaveExchangeZone(zone);
    // Whatever its tag is by now: things lose theirs when they are destroyed.
    if (!isDestroying || currentDestroyable_ != &zone) RemoveOnce(destroyableTargets_, other);
    // Where zones overlap, leaving one that is not being worked only takes it off the list. The
    // component is looked up through the parents, as the collider may sit on a child of the node.
    if (ResourceScript::IsNodeTag(zone.Tag())) {
        RemoveOnce(resourceTargets_, other);
        if (currentResource_ && zone.GetInParent<ResourceScript>() == currentResource_) LeaveNode(zone);
    }
}

void PlayerCombat::HandleDestroyableInteraction() {
    if (isRunning_) return;
    DropVanished(destroyableTargets_);
    if (isDestroying) {
        // A swing that something else cut short never reports its end.
        const bool isSwinging = animator_->GetBool("Destroy") || animator_->IsInState("Destroy");
        // A smash under way is left to finish, and no other target is picked meanwhile.
        if (currentDestroyable_ && isSwinging) return;
        isDestroying = isCollecting = false;
        // A melee attack in progress keeps its animator state.
        if (!isAttacking_) ClearAnimatorFlags();
    }

    if (isIdle_ && !destroyableTargets_.empty()) {
        // With no enemy about, the nearest breakable is taken. With one near, he only gets the
        // title, and with one farther off control falls through to the cancel below.
        if (!currentEnemy) return BeginDestroying(NearestOf(destroyableTargets_, object().Position()));
        if (enemyIsNear) {
            player->Start(player->ShowEnemyNearTitle());
            return;
        }
    }
    // This also ends gathering, which the next handler takes up again if it still can.
    if (isCollecting) CancelDestroy();
}

void PlayerCombat::BeginDestroying(Object& target) {
    currentDestroyable_ = target;
    TurnTo(target);
    player->Hold(player->equippedMeleeWeapon);
    animator_->SetTrigger("Destroy");
    // isCollecting keeps HandleResourceCollecting from starting a chop on top of the smash, and
    // isDestroying makes Player::GatherAt step aside.
    isCollecting = isDestroying = true;
}

void PlayerCombat::CancelDestroy() {
    if (Length(agent_->Velocity()) > kStandingSpeed) animator_->SetBool("IsIdle", true);
    animator_->ResetTrigger("Destroy");
    isCollecting = isDestroying = false;
    // With the target gone, a hit that still arrives from the cancelled swing ends at the first
    // check in DestroyTheDestroyable.
    currentDestroyable_ = nullptr;
}

// A result that is not null also guarantees an equipped melee weapon with a definition.
// DestroyTheDestroyable relies on that when it dereferences the weapon.
DestroyableObject* PlayerCombat::SmashedBreakable() const {
    if (!currentDestroyable_ || !player->HasEquippedMelee()) return nullptr;
    auto* breakable = currentDestroyable_->GetInParent<DestroyableObject>();
    return breakable && breakable->currentHealth > 0 ? breakable : nullptr;
}

bool PlayerCombat::SmashLandsOn(const Object& target) const {
    const DestroyableObject* breakable = isDestroying ? SmashedBreakable() : nullptr;
    // The breakable is searched for on the target itself, not in its parents, so pass the object
    // that carries the component.
    return breakable && breakable == target.Get<DestroyableObject>();
}

void PlayerCombat::DestroyTheDestroyable() {
    if (!currentDestroyable_) return;
    auto* obstacle = currentDestroyable_->Get<GridObjectScript>();
    DestroyableObject* breakable = SmashedBreakable();
    // A grid object that still has parts takes the hit first, and weapon damage plays no role
    // there. Otherwise the breakable loses base damage plus bonus, for example 10 + 2 = 12.
    if (obstacle && !obstacle->objectParts.empty()) {
        obstacle->OnHit();
    } else if (breakable) {
        const ItemInstance& weapon = *player->equippedMeleeWeapon;
        breakable->GetHit(weapon.baseItemData->baseDamage + weapon.damageBonus);
    } else {
        // Nothing was struck, so there is no sound and no feedback.
        return;
    }
    SoundManager& sounds = *gamePlayController->soundManager;
    sounds.Destroyable(sounds.destroyable_Wood);
    if (mineFeedbacks) mineFeedbacks->Play();
}

void PlayerCombat::OnDestroyAnimationEnd() {
    // With both flags down, HandleDestroyableInteraction can begin the next smash as long as he is
    // idle and a target is still listed.
    isDestroying = isCollecting = false;
    animator_->SetBool("IsIdle", true);
}

void PlayerCombat::RemoveDestroyable(const Object& go) {
    // Unlike RemoveOnce this drops every entry of the object, which may have been listed through
    // several colliders. Entries that have already vanished are skipped, not dereferenced.
    std::erase_if(destroyableTargets_, [&go](Collider* listed) { return listed && &listed->object() == &go; });
    if (currentDestroyable_ == &go) CancelDestroy();
}

void PlayerCombat::HandleResourceCollecting() {
    DropVanished(resourceTargets_);
    // isCollecting is also true during a smash, so this one test covers both kinds of work.
    if (isCollecting || currentEnemy || resourceTargets_.empty()) return;
    if (SqrLength(agent_->Velocity()) >= Square(kStandingSpeed)) return;

    Object& nearest = NearestOf(resourceTargets_, object().Position());
    auto* node = nearest.Get<ResourceScript>();
    // Only the nearest node is tried. If he lacks its tool or it cannot be collected from, a
    // farther one is not considered.
    if (!node || !ToolFor(nearest) || !node->CanCollect()) return;
    BeginCollecting(*node);
    player->currentResource = node;
    TurnTo(nearest);
    animator_->SetTrigger("Chop");
}

// Serves as both test and lookup: null means that he cannot work this node. Fruit trees are worked
// with the melee weapon.
ItemPtr PlayerCombat::ToolFor(const Object& node) const {
    if (node.HasTag(tags::kTree) && player->HasEquippedAxe()) return player->equippedAxe;
    if (node.HasTag(tags::kMine) && player->HasEquippedPickAxe()) return player->equippedPickAxe;
    if (node.HasTag(tags::kFruitTree) && player->HasEquippedMelee()) return player->equippedMeleeWeapon;
    return nullptr;
}

// Shared by HandleResourceCollecting and Player::GatherAt. It sets the state and the tool but does
// not trigger "Chop", which each caller does itself.
void PlayerCombat::BeginCollecting(ResourceScript& node) {
    const Object& zone = node.object();
    currentResource_ = node;
    isCollecting = true;
    player->Hold(ToolFor(zone));
    // 0 stands for a tree, 1 for a mine and 2 for whatever is left, such as a fruit tree.
    animator_->SetFloat("ToolType", zone.HasTag(tags::kTree) ? 0 : zone.HasTag(tags::kMine) ? 1 : 2);
}

void PlayerCombat::CancelCollecting() {
    // Returns without touching currentResource_, which is why LeaveNode clears it on its own path.
    if (!isCollecting) return;
    isCollecting = false;
    currentResource_ = nullptr;
    player->DisableAllWeapons();
    Player::ResetAllAnimatorTriggers(animator_);
    animator_->SetTrigger("Idle");
}

void PlayerCombat::LeaveNode(const Object& zone) {
    if (isCollecting) return CancelCollecting();
    // Walking off stopped the swing, but left the tool in his hand and the node marked as his work. A sword that
    // a fight has drawn since is the fight's.
    currentResource_ = nullptr;
    const ItemPtr tool = ToolFor(zone);
    if (tool && tool->itemModel && tool->itemModel != lastActiveWeaponModel) tool->itemModel->SetActive(false);
}

void PlayerCombat::OnChopHit() {
    if (!isCollecting || !currentResource_) return;
    const std::string& tag = currentResource_->object().Tag();
    for (Collider* collider : Physics::OverlapSphere(object().Position() + kUp, collectHitRadius, resourceMask)) {
        auto* node = collider->object().GetInParent<ResourceScript>();
        // One swing hits all collectable nodes of the same tag within the radius, not just the
        // current one. The tag test spares a mine beside the tree that he is chopping.
        if (node && collider->object().HasTag(tag) && node->CanCollect()) node->OnHit(ResourceScript::kByPlayer);
    }
    if (mineFeedbacks) mineFeedbacks->Play();
}

void PlayerCombat::TurnTo(const Object& target) {
    // Repeated calls for the same target let the running turn go on instead of restarting its
    // fraction from 0.
    if (turning_.IsRunning() && turningTo_ == &target) return;
    turning_.Stop();
    turningTo_ = target;
    turning_ = Start(Turn(LookRotation(Flat(target.Position() - object().Position()))));
}

Routine PlayerCombat::Turn(Quat rotation) {
    // The fraction grows by elapsed seconds, so a turn lasts about one second. Each frame closes
    // that share of the angle still left: half a second in, half of the remainder. Running or
    // gaining an enemy ends it early.
    for (float fraction = 0; fraction < 1 && !isRunning_ && !currentEnemy; fraction += Time::Delta()) {
        object().SetRotation(Slerp(object().Rotation(), rotation, fraction));
        co_await NextFrame();
    }
}

const Prefab* PlayerCombat::GetPrefabByName(std::string_view objectName) const {
    return stackPool_ ? stackPool_->FindPrefab(objectName) : nullptr;
}

// The name is taken by value because the routine outlives the call that started it, and the name
// is needed again at the end.
Routine PlayerCombat::AnimateStack(std::string resourceName, Ref<Object> from, Ref<Object> to) {
    if (!from || !to) co_return;
    const Ref<Object> model = stackPool_->Take(resourceName);
    // The model is only for show. The callers have already booked the goods, so an empty pool
    // costs nothing but the flight.
    if (!model) co_return;
    model->SetPosition(from->Position());
    const auto chime = [this] { gamePlayController->soundManager->ItemTake(Variety().Range(0, 11)); };
    co_await FlyHop(model, {.start = from->Position(), .finish = to->Position(), .onTop = chime});
    // Without this the pool would lose one model per flight.
    stackPool_->Return(resourceName, model);
}

}  // namespace tide
