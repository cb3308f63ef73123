#pragma once

// Everything hostile that walks: `Place(EnemyPrefab(Foe::Gunner, {.strength = kIslandStrength[1]}), spot, heading)`.
// They notice the player from ten units off, so keep groups farther apart than that, or a wall between them.

#include <array>
#include <vector>

#include "engine/scene/prefab.h"

namespace tide {

/// Each name is also that of the prefab, and the `enemyID` that its kill is reported with.
/// A brawler is unarmed, a cutthroat and a captain have blades; bombs kill every kind but spiders and the boss.
enum class Foe { Brawler, Cutthroat, Gunner, Sniper, Captain, Spider, Boss };

/// What suits the gear that a player brings to each enemy island.
inline constexpr std::array kIslandStrength{1.6f, 2.7f, 3.5f};

struct FoeOptions {
    /// Multiplies health; damage grows half as fast, and experience a quarter. 1 suits the first club.
    float strength = 1;
    /// Finds the player anywhere and through anything, unless he hides.
    bool hunts = false;
    /// In place of its usual loot.
    std::vector<Prefab> loot{};
    /// Always dropped.
    std::vector<Prefab> prize{};
};

/// The root's first child carries the tag, the collider and the `EnemyScript`.
Prefab EnemyPrefab(Foe foe, FoeOptions options = {});
/// Makes the bodies and the moves of `foes`, and readies the bodies for drawing where there is a screen, so that the
/// frame in which the first of a kind arrives need not. The boss is left to its own scene.
void PrepareFigures(const std::vector<Foe>& foes);
/// The raider captain as an actor in a scene: he neither fights nor can be hurt. Named "Evil_Hero".
Prefab RaiderCaptainPrefab();

/// One that strolls among `route` until it meets someone to fight.
Object& PlacePatrol(Foe foe, const std::vector<Vec3>& route, FoeOptions options = {});
/// The boss, and the box that starts its fight, which should span the way in at 13 units from it or more.
Object& PlaceBoss(Vec3 position, float heading, Vec3 triggerCenter, Vec3 triggerSize, FoeOptions options = {});

/// How `FoeOptions::strength` scales the damage and experience of anything hostile.
int ScaledDamage(int damage, float strength);
int ScaledExperience(int experience, float strength);

}  // namespace tide
