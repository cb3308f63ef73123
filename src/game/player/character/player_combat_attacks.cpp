/*
 * Chooses between melee, shooting and idling for the current target, and keeps the melee swings
 * going. HandleAttackDecisions tests melee before shooting, so a target within weapon range is
 * struck even when the gun could fire. A swing sets isAttacking_ and starts the FinishBlow
 * routine, which either begins the next swing or calls StopMeleeAttack. PerformMeleeDamage stands
 * apart from that timing and checks target, weapon and reach for itself, because each may have
 * changed since the swing began.
 */
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/feedback/feedback_player.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/item_data.h"
#include "game/core/data/item_instance.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/character/player.h"
#include "game/player/character/player_combat.h"
#include "game/player/enemies/enemy_script.h"

namespace tide {
namespace {

constexpr int kMeleeStyles = 6;

// Searches the whole subtree, below a match as well, and appends without clearing, so the caller
// must pass an empty list. The name is lowercased first, so "ShootPoint_L" matches too.
void CollectShootPoints(Object& object, std::vector<Ref<Object>>& shootPoints) {
    for (Object* child : object.Children()) {
        if (Contains(ToLower(child->Name()), "shootpoint")) shootPoints.push_back(child);
        CollectShootPoints(*child, shootPoints);
    }
}

}  // namespace

void PlayerCombat::HandleAttackDecisions() {
    // A dead target is cleaned up before anything else, and that takes the whole call; what to do
    // next is decided on the following one.
    if (currentEnemy && !currentEnemy->alive) {
        currentEnemy = nullptr;
        isShooting_ = isIdle_ = false;
        StopMeleeAttack();
        ResetAnimatorCombatStates();
        ExitBattleCamera();
    } else if (CanMelee()) {
        // While the target stays in weapon range, FinishBlow decides what follows the swing.
        // Returning here keeps the branches below away from the animator.
        if (isAttacking_) return;
        player->NotifyMeleeEquipped(player->equippedMeleeWeapon);
        ActivateCurrentWeaponSet();
        StartMeleeAttack();
    } else if (const bool canShoot = CanShoot(); canShoot && !isShooting_) {
        // For guns attackRate is the number of seconds between shots: with 2, a shot begun at 10 s
        // allows the next at 12 s. StartMeleeAttack reads the same field as blows per second.
        if (Time::Now() - lastRangedAttackTime_ < player->equippedGun->baseItemData->attackRate) return;
        player->NotifyGunEquipped(player->equippedGun);
        ActivateCurrentWeaponSet();
        StartRangedAttack();
    } else if (isRunning_) {
        if (!currentEnemy || !isShooting_) return;
        isShooting_ = false;
        animator_->SetBool("IsShooting", false);
    } else if (!canShoot) {
        // Reached when he neither strikes, shoots nor runs. If canShoot holds while isShooting_ is
        // set, no branch applies and the shot under way is left to finish.
        currentEnemy ? EnterCombatIdle() : EnterNoWeaponIdle();
    }
}

void PlayerCombat::EnterCombatIdle() {
    isShooting_ = false;
    isIdle_ = true;
    animator_->SetBool("IsShooting", false);
    animator_->SetBool("IsIdle", true);
    animator_->SetFloat("IdleType", 1);
}

void PlayerCombat::EnterNoWeaponIdle() {
    player->NotifyNoWeaponEquipped();
    EnterCombatIdle();
    // Has to follow EnterCombatIdle, which has just written 1.
    animator_->SetFloat("IdleType", 0);
}

// Tests CanMelee and CanShoot afresh, so call it while the chosen attack is still possible. If
// neither yields an item with a model, Hold gets null and hides all weapons.
void PlayerCombat::ActivateCurrentWeaponSet() {
    ItemPtr weapon;
    lastWeaponMode = WeaponDisplayMode::None;
    if (CanMelee() && player->equippedMeleeWeapon->itemModel) {
        weapon = player->equippedMeleeWeapon;
        lastWeaponMode = WeaponDisplayMode::Melee;
    } else if (CanShoot() && player->equippedGun->itemModel) {
        weapon = player->equippedGun;
        lastWeaponMode = WeaponDisplayMode::Gun;
        Object& model = *weapon->itemModel;
        // Replacing the whole struct also empties its shootPoint list. Otherwise the points would
        // pile up with every shot, and PerformRangedShot would count each one as a barrel.
        player->weaponGo = {.currentWeapon = model, .muzzleEffect = model.GetInChildren<ParticleEffect>(Among::All)};
        CollectShootPoints(model, player->weaponGo.shootPoint);
    }
    player->Hold(weapon);
    lastActiveWeaponModel = weapon ? weapon->itemModel : nullptr;
}

bool PlayerCombat::CanMelee() const {
    // The weapon check must come before the range is read, since an empty slot has no
    // baseItemData.
    if (!HasLiveTarget() || !player->HasEquippedMelee() || isRunning_) return false;
    const float range = player->equippedMeleeWeapon->baseItemData->range;
    return Distance(object().Position(), currentEnemy->object().Position()) <= range;
}

/// A figure is measured to its middle. A wall or a turret may be far wider than a swing, so its near side counts.
bool PlayerCombat::IsWithinReach(const Object& target) const {
    const Vec3 position = object().Position();
    const Collider* bulk = target.Get<EnemyScript>() ? nullptr : target.Get<Collider>();
    return Distance(position, bulk ? bulk->ClosestPoint(position) : target.Position()) <= meleeRange;
}

void PlayerCombat::StartMeleeAttack() {
    if (isRunning_ || isAttacking_ || !HasLiveTarget()) return;
    isAttacking_ = true;
    agent_->SetVelocity({});
    agent_->SetStopped(true);
    ResetAnimatorCombatStates();
    // The style is drawn once for a chain of blows. The flag stays set while FinishBlow keeps
    // calling back here, and StopMeleeAttack clears it.
    if (!std::exchange(meleeTypeSelected_, true)) {
        animator_->SetFloat("MeleeAttackType", static_cast<float>(Random().Range(0, kMeleeStyles)));
    }
    const float blowsPerSecond = player->equippedMeleeWeapon->baseItemData->attackRate;
    animator_->SetBool("IsAttackingMelee", true);
    // Animation and timer share one rate: at 2 blows per second the clip plays at double speed and
    // FinishBlow waits 0.5 s.
    animator_->speed = blowsPerSecond;
    blow_ = Start(FinishBlow(1 / blowsPerSecond));
}

Routine PlayerCombat::FinishBlow(float seconds) {
    co_await WaitSeconds(seconds);
    if (HasLiveTarget() && player->HasEquippedMelee() && IsWithinReach(currentEnemy->object())) {
        // StartMeleeAttack returns at once while this flag is set, so the chain would end here
        // without the reset.
        isAttacking_ = false;
        // The weapon may have broken, and another taken its place.
        player->Hold(player->equippedMeleeWeapon);
        player->NotifyMeleeEquipped(player->equippedMeleeWeapon);
        StartMeleeAttack();
    } else {
        StopMeleeAttack();
    }
}

void PlayerCombat::StopMeleeAttack() {
    blow_.Stop();
    isAttacking_ = meleeTypeSelected_ = false;
    animator_->SetBool("IsAttackingMelee", false);
    // The animator serves his other motions too, which would otherwise go on at the weapon's rate.
    animator_->speed = 1;
}

void PlayerCombat::PerformMeleeDamage() {
    if (!HasLiveTarget() || !player->HasEquippedMelee() || !IsWithinReach(currentEnemy->object())) return;
    const ItemPtr weapon = player->equippedMeleeWeapon;
    // Worked out before experience and wear are applied, so neither can alter this blow. A base of
    // 12 with a bonus of 3 deals 15.
    const int damage = weapon->baseItemData->baseDamage + weapon->damageBonus;
    weapon->GainExperience(1);
    gamePlayController->DecreaseItemDurability(weapon, 1);
    currentEnemy->TakeDamage(damage, "Melee");
    if (meleeAttackFeedback) meleeAttackFeedback->Play();
    gamePlayController->soundManager->MeleeAttack();
}

}  // namespace tide
