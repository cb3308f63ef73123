/*
 * Gives tests a launched game with the hero on a fixed spot of the beach. Positions are passed as
 * offsets, which `At` adds to that spot, both for moving him and for placing dummies around him.
 */
#include "tests/support/hero_game.h"

#include "content/prefabs/combat/enemies.h"
#include "engine/navigation/nav_agent.h"
#include "game/player/character/player.h"
#include "game/player/character/player_combat.h"
#include "game/player/enemies/enemy_script.h"

namespace tide {
namespace {

constexpr Vec3 kOpenBeach{0, 0, -12};

}  // namespace

HeroGame::HeroGame(const PreparedSave& save) : TestGame(save) {
    MoveHeroTo({});
    Hero().object().SetRotation({});
}

Player& HeroGame::Hero() const {
    return *GamePlayController::Find()->player;
}

PlayerCombat& HeroGame::Combat() const {
    return *Hero().playerCombat;
}

int HeroGame::Count(std::string_view resource) const {
    return Hero().GetResourceCount(resource);
}

Vec3 HeroGame::At(Vec3 offset) const {
    return kOpenBeach + offset;
}

void HeroGame::MoveHeroTo(Vec3 offset) {
    Hero().navMeshAgent->Warp(At(offset));
    // A moment of play after the warp, so that callers find him settled at the new place.
    RunSeconds(0.1f);
}

void HeroGame::Unlock(Perk perk) {
    // Sets the flag directly, without spending perk points here.
    GamePlayController::Find()->perksData->FindPerk(static_cast<int>(perk))->unlocked = true;
}

EnemyScript& HeroGame::PlaceDummy(Vec3 offset, float health) {
    EnemyScript& dummy = *Place(EnemyPrefab(Foe::Brawler), At(offset)).GetInChildren<EnemyScript>();
    // No frame runs between placing the dummy and these settings, so they are in force before its
    // first one.
    dummy.taskBot = true;
    dummy.fov = 0;
    dummy.maxHealth = health;
    dummy.navMeshAgent->speed = 0;
    return dummy;
}

}  // namespace tide
