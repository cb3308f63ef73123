/*
 * Applies and undoes the effects of the skill cards on the player. Raising cards add to a
 * statistic and to a matching tally in cardRaises, and ending them subtracts from both, so the
 * tally bounds what can be taken back. Cards that hand out supplies take nothing back.
 */
#include "game/player/cards/round_skill.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/core/controller/game_play_controller.h"
#include "game/player/character/player.h"

namespace tide {
namespace {

// Looked up at each call, so no card holds on to a player; the controller and its player must
// exist by then.
Player& Hero() {
    return *GamePlayController::Find()->player;
}

template <class T>
void Raise(T& statistic, T& raised, T amount) {
    statistic += amount;
    raised += amount;
}

template <class T>
void TakeBack(T& statistic, T& raised, T amount) {
    // With an amount of 10 and only 4 left in the tally, 4 is taken and the tally ends at 0.
    Raise(statistic, raised, -std::min(amount, raised));
}

}  // namespace

void RoundSkill::Activate() {
    Log::Info("{} activated.", roundSkillName);
}

void RoundSkill::Deactivate() {
    Log::Info("{} deactivated.", roundSkillName);
}

void RS_AddApples::Activate() {
    Hero().AddToResourceCount("apple", 10);
}

void RS_AddBombs::Activate() {
    Hero().AddToResourceCount("bomb", bombsCount);
}

void RS_AddBullets::Activate() {
    Hero().AddToResourceCount("ammo", 50);
}

void RS_IncreaseAttack::Activate() {
    Raise(Hero().currentAttack, Hero().cardRaises.attack, increaseAttackPoints);
}

void RS_IncreaseAttack::Deactivate() {
    TakeBack(Hero().currentAttack, Hero().cardRaises.attack, increaseAttackPoints);
}

void RS_IncreaseDefence::Activate() {
    Raise(Hero().currentDefence, Hero().cardRaises.defence, increaseDefencePoints);
}

void RS_IncreaseDefence::Deactivate() {
    TakeBack(Hero().currentDefence, Hero().cardRaises.defence, increaseDefencePoints);
}

void RS_IncreaseGunAttack::Activate() {
    Raise(Hero().currentGunAttack, Hero().cardRaises.gunAttack, increaseGunAttackPoints);
}

void RS_IncreaseGunAttack::Deactivate() {
    TakeBack(Hero().currentGunAttack, Hero().cardRaises.gunAttack, increaseGunAttackPoints);
}

void RS_IncreaseMaxHealth::Activate() {
    Player& hero = Hero();
    // The amount is kept because the maximum itself changes: 0.2 of 100 gives 20, whereas working
    // it out again from 120 would give 24.
    raise_ = hero.maxHealth * increaseMaxHealth;
    Raise(hero.maxHealth, hero.cardRaises.maxHealth, raise_);
    hero.ShowHealthBar();
}

void RS_IncreaseMaxHealth::Deactivate() {
    Player& hero = Hero();
    TakeBack(hero.maxHealth, hero.cardRaises.maxHealth, raise_);
    // Health above the lowered maximum is cut: 115 of 120 becomes 100 of 100.
    hero.currentHealth = std::min(hero.currentHealth, hero.maxHealth);
    hero.ShowHealthBar();
}

void RS_IncreaseSpeed::Activate() {
    Raise(Hero().speed, Hero().cardRaises.speed, increaseSpeed);
}

void RS_IncreaseSpeed::Deactivate() {
    TakeBack(Hero().speed, Hero().cardRaises.speed, increaseSpeed);
}

}  // namespace tide
