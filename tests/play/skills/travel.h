#pragma once

// Trips by portal. Those that answer a bool answer false when the hero has died instead; `GoHome` goes on from there.

#include "game/player/zones/portal_script.h"

namespace tide {

class Autoplayer;

using Portal = PortalScript::PortalType;

/// Steps onto the spot of a portal of this scene, stepping off first if he is on it.
void StepIntoPortal(Autoplayer& player, Portal portal);
/// At home: steps in, waits out any cooldown, and returns with the portal's dialog offering its trips.
void OpenPortal(Autoplayer& player, Portal portal);
/// Returns once the scene of a trip that was begun is up and the loading window is gone.
void AwaitArrival(Autoplayer& player);

/// From home to the island of the current world level.
void TravelToIsland(Autoplayer& player);
void TravelToDungeon(Autoplayer& player);

/// Destroys everything on the island and picks up the loot; returns with the island-cleared panel up.
bool ClearIsland(Autoplayer& player);
/// Goes on from that panel, claims the haul and returns at home.
void BringHaulHome(Autoplayer& player);
/// Kills the spiders and opens the crates on the way to the boss, and with `toTheEnd` those beyond him too.
bool FightThroughDungeon(Autoplayer& player, bool toTheEnd = true);
/// From an island or the dungeon: by the portal, or after a death by the way that is offered.
void GoHome(Autoplayer& player);

/// Opens the calendar, claims that day's reward, and closes it.
void ClaimDailyReward(Autoplayer& player, int day);

}  // namespace tide
