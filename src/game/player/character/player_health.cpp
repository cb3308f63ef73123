/*
 * Carries the hero through being hit, healed and killed. A blow enters at HitDamage, which lowers
 * `currentHealth`, wears the armor, and then either hands over to Die or redraws the bar and plays
 * the flash. Food ends in Heal, which clamps the health and redraws the same bar. The short
 * effects are coroutines started beside this flow, so the state may have changed by the time they
 * resume.
 */
#include <algorithm>

#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/feedback/feedback_player.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/item_instance.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/character/player.h"
#include "game/player/character/player_combat.h"
#include "game/player/progression/perks_controller.h"
#include "game/player/progression/perks_manger.h"
#include "game/player/waves/wave_controller.h"

namespace tide {
namespace {

constexpr int kDodgeRolls = 16;  ///< Of the rolls 0..100, those below this dodge.
constexpr float kLastStandHealth = 0.2f;
constexpr float kHeartyMealFactor = 1.5f;

}  // namespace

void Player::ShowHealthBar() {
    if (healthBar) {
        healthBar->SetMax(maxHealth);
        healthBar->SetValue(currentHealth);
    }
    if (healthText) healthText->text = fmt::format("{}", currentHealth);
}

void Player::HitDamage(int damage) {
    Start(MarkHit());
    // Defence never absorbs a blow whole: 10 damage against 4 defence takes 6, and 3 against 8
    // still takes 1.
    const int taken = std::max(damage - currentDefence, 1);
    // Dodges() rolls anew and spawns its popup on every call, so ask it just once per blow.
    if (!Dodges()) currentHealth -= static_cast<float>(taken);
    if (HasEquippedArmor()) {
        equippedArmor->GainExperience(1);
        gamePlayController->DecreaseItemDurability(equippedArmor, 1);
    }

    if (hitFeedBacks) hitFeedBacks->Play();
    damageNumber.Spawn(PopupPosition(), static_cast<float>(taken));
    gamePlayController->soundManager->Player_GetHit();

    PerksController& perksController = *gamePlayController->perksController;
    // Measured after the blow: with a maximum of 100, 19 left counts as failing and 20 does not. A
    // fatal blow passes this test too, ahead of the check for death.
    const bool isFailing = currentHealth < maxHealth * kLastStandHealth;
    if (isFailing && PerksManger::IsUnlocked(Perk::LastStand) && !perksController.lastStand) {
        Start(perksController.LastStand());
    }

    // `alive` keeps a further blow on a dead hero from running Die again.
    if (currentHealth <= 0 && alive) return Die();
    ShowHealthBar();
    Start(FlashHit());
    if (alive) animator->SetTrigger("Hit");
}

bool Player::Dodges() {
    if (!PerksManger::IsUnlocked(Perk::Dodge)) return false;
    // The upper bound is left out, so 16 of 101 rolls dodge, a little under 16 percent.
    const int roll = Random().Range(0, 101);
    if (roll >= kDodgeRolls) return false;
    Log::Warning("Chance is: {}", roll);
    dodgeAttack.Spawn(PopupPosition());
    return true;
}

void Player::Die() {
    if (rig) rig->SetEnabled(false);
    SetControl(false);
    // Must be down before GoToWorldOrScene starts: that routine remembers `alive` and, two seconds
    // later, offers the way home only if it is unchanged.
    alive = false;
    playerCombat->StandDown();
    // Losing control asked for "Idle", which would stand him up again.
    ResetAllAnimatorTriggers(animator);
    animator->SetTrigger("Die");

    if (WaveController* waves = gamePlayController->waveController) waves->AbandonWave();
    Start(GoToWorldOrScene("Base"));
    Log::Info("Player dead");
}

Routine Player::MarkHit() {
    hitted = true;
    co_await WaitSeconds(0.1f);
    hitted = false;
}

Routine Player::FlashHit() {
    if (currentArmorGo) currentArmorGo->material = hitMaterial;
    co_await WaitSeconds(0.05f);
    // Chosen afresh from `hided` instead of restoring a remembered material, since he may have
    // hidden or come out during the flash.
    RefreshMaterial();
    navMeshAgent->SetStopped(false);
}

void Player::RefreshMaterial() {
    if (currentArmorGo) currentArmorGo->material = hided ? hidedMaterial : defaultMaterial;
}

void Player::Heal(int amount) {
    currentHealth = std::clamp(currentHealth + static_cast<float>(amount), 0.0f, maxHealth);
    healthNumber.Spawn(PopupPosition(), static_cast<float>(amount));
    if (healthFilled) healthFilled->Play();
    ShowHealthBar();
}

void Player::AddHealthByFood(std::string_view resource, int value) {
    // At full health the food is kept, not wasted.
    if (GetResourceCount(resource) <= 0 || currentHealth >= maxHealth) return;
    // The cast drops the fraction: with the perk, food worth 5 gives 7.5, which heals 7.
    Heal(PerksManger::IsUnlocked(Perk::HeartyMeals) ? static_cast<int>(value * kHeartyMealFactor) : value);
    RemoveFromResourceCount(resource, 1);
    ShowPerkIcon("AddHealth");
    gamePlayController->soundManager->AppleEat();
    gamePlayController->saveController->SaveResources();
}

}  // namespace tide
