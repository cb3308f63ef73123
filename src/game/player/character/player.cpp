/*
 * Brings the hero to life and keeps his basic state: SetProperties revives him, hands him control
 * and has SetPlayerStats build his figures from base statistics, perks and what he wears. Control
 * is one switch that also halts or frees the navigation agent, and PlayerCombat asks for it before
 * it obeys the joystick. The rest are small services such as counting resources, placing him,
 * finding objects by name and a scripted walk. Statistics, resources and sounds go through
 * gamePlayController, which must be set before OnStart.
 */
#include "game/player/character/player.h"

#include <algorithm>

#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/item_data.h"
#include "game/core/data/item_instance.h"
#include "game/core/data/resources_data.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/character/animator_helper.h"
#include "game/player/character/player_combat.h"
#include "game/player/data/perks_data.h"
#include "game/player/data/player_stats.h"
#include "game/player/progression/perks_controller.h"

namespace tide {
namespace {

/// "Class.Method", from a signature such as "void tide::Class::Method(int)". A free function has no class.
std::string CallerName(std::string_view signature) {
    // From "void tide::Player::OnStart()", the cuts at the bracket and after the last space leave
    // "tide::Player::OnStart", which ends as "Player.OnStart". A signature without a space stays
    // whole, because npos + 1 wraps round to 0.
    std::string_view name = signature.substr(0, signature.find('('));
    name.remove_prefix(name.rfind(' ') + 1);
    if (name.starts_with("tide::")) name.remove_prefix(std::string_view("tide::").size());
    const std::size_t scope = name.rfind("::");
    if (scope == std::string_view::npos) return fmt::format(".{}", name);
    return fmt::format("{}.{}", name.substr(0, scope), name.substr(scope + 2));
}

}  // namespace

void Player::OnCreate() {
    if (!gamePlayController) gamePlayController = GamePlayController::Find();
    playerCombat = object().Get<PlayerCombat>();
}

void Player::OnStart() {
    SetProperties();
}

/// Putting the hero away ends his routines before they can lower the flags that they raised.
void Player::OnDisable() {
    if (object().IsActive()) return;
    taking = moneyTaking = changingScene = hitted = false;
    RefreshMaterial();
    // A title left up would block ShowEnemyNearTitle, since that routine gives up when it finds
    // the title active.
    if (enemyIsNear) enemyIsNear->SetActive(false);
    if (gamePlayController && gamePlayController->perksController) gamePlayController->perksController->ForgetEffects();
}

void Player::SetProperties() {
    alive = true;
    SetControl(true);
    if (rig) rig->SetEnabled(true);
    ResetAllAnimatorTriggers(animator);
    AnimatorHelper::SetTriggerWithLogging(animator, "Idle", "SetProperties");
    SetPlayerStats();
    ShowHealthBar();
}

// Needs playerStats and perksData to be set. Each perk level counts as one point: a base health of
// 100 with level 5 gives 105. An empty slot skips its block, so the figure and the raise of that
// slot keep their former values.
void Player::SetPlayerStats() {
    const PlayerStats_Scriptable& stats = *gamePlayController->playerStats;
    const Perks_Scriptable& perkTree = *gamePlayController->perksData;

    currentHealth = maxHealth = static_cast<float>(stats.playerMaxHealth + perkTree.additionalHealth.perksLevel);
    speed = stats.playerSpeed;
    // The raises go back to zero together with the figures, which are computed here without them.
    cardRaises.maxHealth = cardRaises.speed = 0;

    if (HasEquippedArmor()) {
        currentDefence =
            equippedArmor->baseItemData->baseArmor + equippedArmor->armorBonus + perkTree.defence.perksLevel;
        cardRaises.defence = lastStandRaise = 0;
    } else {
        Log::Error("ARMOR BASE ITEM IS NULL");
    }
    if (HasEquippedMelee()) {
        currentAttack = equippedMeleeWeapon->baseItemData->baseDamage + perkTree.attackStrength.perksLevel;
        cardRaises.attack = 0;
    } else {
        Log::Error("NOWEAPON");
    }
    if (HasEquippedGun()) {
        currentGunAttack = equippedGun->baseItemData->baseDamage;
        cardRaises.gunAttack = 0;
    }
}

// The default argument is evaluated where the call stands, so the log names the function that
// switched control. Asking for the present state does nothing; as control_ starts out false,
// taking control away before it was first given has no effect.
void Player::SetControl(bool control, std::source_location caller) {
    if (control == control_) return;
    control_ = control;
    Log::Warning("Control changed to {} by {}", control ? "True" : "False", CallerName(caller.function_name()));
    navMeshAgent->SetStopped(!control);
    if (control) return;
    // Clears the velocity that the joystick gave him, and drops triggers still waiting so that
    // Idle is the only one left.
    navMeshAgent->SetVelocity({});
    ResetAllAnimatorTriggers(animator);
    animator->SetTrigger("Idle");
}

int Player::GetResourceCount(std::string_view resourceName) const {
    return gamePlayController->resourcesData->GetResourceAmount(resourceName);
}

void Player::AddToResourceCount(std::string_view resourceName, int valueToAdd) {
    gamePlayController->resourcesData->AddResourceAmount(resourceName, valueToAdd);
}

void Player::RemoveFromResourceCount(std::string_view resourceName, int valueToRemove) {
    AddToResourceCount(resourceName, -valueToRemove);
}

void Player::SwooshSound() {
    gamePlayController->soundManager->Swoosh();
}

void Player::FootStepSound() {
    gamePlayController->soundManager->FootStep();
}

void Player::ChopSound() {
    gamePlayController->soundManager->ChopSound();
}

void Player::PlaceAt(Vec3 position) {
    navMeshAgent->SetEnabled(false);
    // The root goes first: if it moved second, it would carry a child object along and off the
    // spot.
    parent->SetPosition(position);
    // The agent walks the hero's own object, which may be a child that has strayed from the root.
    object().SetPosition(position);
    navMeshAgent->SetEnabled(true);
}

bool Player::IsStanding() const {
    return SqrLength(navMeshAgent->Velocity()) < 1e-10f;
}

Vec3 Player::PopupPosition() const {
    return object().Position() + kUp * 1.5f;
}

Object* Player::GetObjectFromList(const std::vector<Ref<Object>>& list, std::string_view name) {
    const auto found = std::ranges::find_if(list, [name](Object* entry) { return entry && entry->Name() == name; });
    return found == list.end() ? nullptr : found->Get();
}

Prefab Player::GetObjectFromList(const std::vector<Prefab>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Prefab::name);
    return found == list.end() ? Prefab() : *found;
}

void Player::ResetAllAnimatorTriggers(Animator* animator) {
    if (animator) animator->ResetAllTriggers();
}

void Player::ShowPerkIcon(std::string_view name, bool shown) {
    if (Object* icon = GetObjectFromList(perks, name)) icon->SetActive(shown);
}

Routine Player::ShowEnemyNearTitle() {
    Log::Info("SHOW TITLE");
    // While the title is up, a second call ends here, so it neither restarts nor lengthens the
    // three seconds.
    if (!enemyIsNear || enemyIsNear->IsActiveSelf()) co_return;
    enemyIsNear->SetActive(true);
    co_await WaitSeconds(3);
    enemyIsNear->SetActive(false);
}

// This walk does not freeze PlayerCombat, whose HandleMovement leaves the velocity alone only
// while the joystick rests and the agent has a path. The agent stays stopped at the end until
// something frees it, as SetControl does when it gives control back.
Routine Player::MoveToDestination(Vec3 destination) {
    navMeshAgent->updateRotation = true;
    navMeshAgent->SetStopped(false);
    navMeshAgent->SetDestination(destination);
    ResetAllAnimatorTriggers(animator);
    animator->SetTrigger("Run");
    animator->SetFloat("RunType", 1);

    // The extra 0.1 lets the walk end even if the agent halts just outside its stopping distance:
    // with 0.5, he has arrived at 0.6.
    while (navMeshAgent->RemainingDistance() > navMeshAgent->stoppingDistance + 0.1f) {
        Log::Info("Moving to destination");
        co_await NextFrame();
    }

    navMeshAgent->SetStopped(true);
    navMeshAgent->SetVelocity({});
    navMeshAgent->ResetPath();
    navMeshAgent->updateRotation = false;
    ResetAllAnimatorTriggers(animator);
    animator->SetTrigger("Idle");
    Log::Info("Moving completed");
}

}  // namespace tide
