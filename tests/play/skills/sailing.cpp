/*
 * Handles the harbor windows and steers the ship in battle. The harbor functions are plain
 * sequences of taps that expect the harbor window to be open and leave it open, so callers put
 * them between OpenHarbor and CloseHarbor. In battle a course is computed anew for each steering
 * step from the target, the armed sides and nearby hazards, until the own ship or all others are
 * sunk.
 */
#include "tests/play/skills/sailing.h"

#include <fmt/core.h>

#include "engine/scene/find.h"
#include "game/sea/ships/ship_cannon_controller.h"
#include "game/sea/ships/ship_controller.h"
#include "tests/play/autoplayer.h"
#include "tests/play/skills/travel.h"

namespace tide {
namespace {

// The distance from the target at which the ship neither closes in nor backs off.
constexpr float kOrbit = 11;
constexpr float kBerth = 9;  ///< Kept from rocks and from the other ships.

/// 1 to show the enemy the starboard side, -1 for port: the armed side that is nearer to bearing.
float FightingSide(const ShipController& ship, Vec3 toTarget) {
    // Zero means that no gun has been seen. Without guns it stays zero, which removes the circling
    // part of the course.
    float best = 0;
    for (const ShipCannonController* gun : ship.object().GetAllInChildren<ShipCannonController>()) {
        const float side = Dot(gun->object().Forward(), ship.object().Right()) > 0 ? 1 : -1;
        // The first gun sets a side, and a gun on the side facing the target replaces it. A ship
        // armed only to port thus gets -1 even with the enemy to starboard.
        if (best == 0 || side * Dot(toTarget, ship.object().Right()) > 0) best = side;
    }
    return best;
}

Vec3 AwayFromHazards(const ShipController& ship) {
    std::vector<Object*> hazards = FindAllNamed("Skerry");
    for (Object* enemy : FindAllWithTag("EnemyShip")) hazards.push_back(enemy);
    Vec3 push;
    for (const Object* hazard : hazards) {
        const Vec3 away = Flat(ship.object().Position() - hazard->Position());
        // The push grows as the gap shrinks: 0 at 9 units, 0.5 at 6.75 and 1 at 4.5. Pushes from
        // several hazards add up.
        push += Normalized(away) * InverseLerp(kBerth, kBerth / 2, Length(away));
    }
    return push * 1.5f;
}

Vec3 Course(const ShipController& ship) {
    const Vec3 toTarget = Flat(ship.target->Position() - ship.object().Position());
    const Vec3 inward = Normalized(toTarget);
    const Vec3 around = Cross(inward, kUp) * FightingSide(ship, toTarget);
    // At 11 units the inward part is 0 and the ship just circles. At 19 it is 2, so closing in
    // outweighs circling; at 7 it is -1 and the ship draws away.
    return around + inward * std::clamp((Length(toTarget) - kOrbit) / 4, -1.0f, 4.0f) + AwayFromHazards(ship);
}

}  // namespace

void OpenHarbor(Autoplayer& player) {
    // Does nothing if the window is already open.
    if (!player.IsShown("Harbor/Close")) player.Tap("ShipManager_Button");
}

void ForgeCannon(Autoplayer& player, std::string_view cannon) {
    player.Tap("Harbor/Cannons");
    player.Tap("Forge");
    player.Tap(fmt::format("Foundry/{}", cannon));
    player.Shot("foundry");
    player.Tap("Foundry/Recipe");
    player.Tap("CannonRecipe/Cast");
    player.Wait(0.5f);
    if (player.IsShown("ClaimCraftedItem")) player.Tap("ClaimCraftedItem");
    player.Tap("Foundry/Close");
    player.Tap("CannonFitting/Save");
}

void FitCannons(Autoplayer& player) {
    player.Tap("Harbor/Cannons");
    // Stops when either the empty slots or the stored cannons run out.
    while (player.IsShown("CannonFitting/Empty") && player.IsShown("StoredCannon(Clone)")) {
        player.Tap("StoredCannon(Clone)");
    }
    player.Shot("cannons");
    player.Tap("CannonFitting/Save");
}

void RepairShip(Autoplayer& player) {
    player.Tap("Harbor/Repair");
    player.Tap("RepairWindow/Pay");
    player.Wait(0.5f);
    player.Shot("repaired");
    player.Tap("RepairWindow/Done");
}

void CloseHarbor(Autoplayer& player) {
    player.Tap("Harbor/Close");
}

bool FightSeaBattle(Autoplayer& player) {
    player.WaitUntil("the ship to be under way", [] {
        // Course reads the target's position, so steering must not begin before there is one.
        const auto* ship = FindFirst<ShipController>();
        return ship && ship->target;
    });
    const ShipController& ship = *FindFirst<ShipController>();
    const auto isOver = [&] {
        return !ship.isAlive ||
               std::ranges::none_of(FindAll<Ship>(), [&](Ship* other) { return other != &ship && other->isAlive; });
    };
    // The first stretch of steering ends after 14 seconds, or sooner if the battle does, to take a
    // picture in mid-fight. The second steers the same way to the end.
    const double photoTime = player.SecondsPlayed() + 14;
    player.KeepOn(
        "the battle to begin", [&] { return isOver() || player.SecondsPlayed() > photoTime; },
        [&] { player.Steer(Course(ship)); });
    player.Shot("sea-battle");
    player.KeepOn(
        "the battle to end", isOver, [&] { player.Steer(Course(ship)); }, 400);
    return ship.isAlive;
}

void SailHome(Autoplayer& player) {
    player.Tap("SailHome");
    AwaitArrival(player);
}

}  // namespace tide
