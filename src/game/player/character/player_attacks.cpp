/*
 * Carries out the attacks that Player deals himself: a thrown bomb and the second beat of a melee
 * swing. Both aim at closestEnemy, which PlayerCombat picks as it scans the surroundings.
 * MeleeAttack decides whether the beat lands and how hard, and Strike then chooses the sound and
 * passes the damage on, with RollCritical adding to it for targets that have an EnemyScript.
 */
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/character/player.h"
#include "game/player/character/player_combat.h"
#include "game/player/enemies/enemy_script.h"
#include "game/player/enemies/enemy_type.h"
#include "game/player/progression/perks_controller.h"
#include "game/player/progression/perks_manger.h"

namespace tide {
namespace {

constexpr float kBombLift = 6;  ///< Units per second.
constexpr float kHeavyBlowFactor = 1.3f;

/// Whether the perk is unlocked, and a roll of 0..100 comes out at `highestRoll` or less.
bool PerkFires(Perk perk, int highestRoll) {
    // A limit of 10 lets 11 of the 101 values through, a little under 11 percent. A locked perk
    // makes no roll.
    return PerksManger::IsUnlocked(perk) && Random().Range(0, 101) <= highestRoll;
}

}  // namespace

void Player::ThrowTheBomb() {
    if (!closestEnemy) return;
    gamePlayController->soundManager->ThrowBomb();
    animator->SetTrigger("Throw");

    const Vec3 position = object().Position();
    RigidBody& body = *Instantiate(bomb, position, object().Rotation()).Get<RigidBody>();
    body.ignored = object();
    // The offset to the target serves as a velocity: one that stands 8 units away on level ground
    // gets a bomb at 8 units per second towards it and 6 upwards.
    body.AddForce(closestEnemy->Position() - position + kUp * kBombLift, ForceMode::VelocityChange);

    RemoveFromResourceCount("bomb", 1);
    gamePlayController->saveController->SaveResources();
}

void Player::MeleeAttack() {
    Object* target = closestEnemy;
    if (!target || !playerCombat->IsWithinReach(*target)) return;
    // The first beat of this swing may have just killed it.
    if (const auto* enemy = target->Get<EnemyScript>(); enemy && !enemy->alive) return;
    // A smash lands its own blow on a breakable; this beat is for what that blow does not reach.
    if (playerCombat->SmashLandsOn(*target)) return;

    int damage = currentAttack;
    // The leech is taken from the plain attack, before Heavy Blows: an attack of 15 passes on 7,
    // then strikes for 19, as both results are cut to whole numbers.
    if (PerkFires(Perk::LifeLeech, 10)) Start(gamePlayController->perksController->LifeLeech(damage / 2));
    if (PerksManger::IsUnlocked(Perk::HeavyBlows)) damage = static_cast<int>(damage * kHeavyBlowFactor);
    Strike(*target, damage);
    if (meleeAttackEffect) Instantiate(meleeAttackEffect, target->Position() + kUp, target->Rotation());
}

void Player::Strike(Object& target, int damage) {
    const auto* type = target.Get<EnemyType>();
    // Anything without an EnemyType takes no damage from this beat.
    if (!type) return;
    SoundManager& sounds = *gamePlayController->soundManager;
    switch (type->enemyType) {
        using enum EnemyType::_EnemyType;
        case Bot:
        case Boss: sounds.MeleeAttack(); break;
        case Mob: sounds.MeleeAttack_Mobs(); break;
        case Cannon:
        case DestroyableObject: sounds.Destroyable(sounds.destroyable_Wood); break;
        case Wall:
        case Base:
        case LootBox: sounds.Destroyable(sounds.chopSounds); break;
    }

    if (auto* enemy = target.Get<EnemyScript>()) {
        enemy->TakeDamage(RollCritical(*enemy, damage), "Melee");
    } else {
        DealDamage(target, damage);
    }
}

int Player::RollCritical(const EnemyScript& enemy, int damage) {
    if (!PerkFires(Perk::CriticalBlows, 20)) return damage;
    // A damage of 20 against a Health of 100 becomes 20 + 33 = 53.
    damage += static_cast<int>(enemy.Health / 3);
    Log::Info("Critical Damaage :{}", damage);
    criticalDamage.Spawn(PopupPosition());
    return damage;
}

}  // namespace tide
