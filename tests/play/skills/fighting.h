#pragma once

// Fighting as a player does it: walk up, stand still so that the hero strikes or shoots, and eat when hurt.
// Those that answer a bool answer false when the hero has died instead; `ReviveAtHome` goes on from there.

#include <functional>
#include <string_view>

namespace tide {

class Autoplayer;
class Object;

/// Whether a raider, spider or boss that is after someone is within ten units of the hero.
bool IsUnderAttack();

/// Takes on the nearest enemy until `done`, breaking through whatever bars the way. Without any enemy, it waits.
bool FightUntil(Autoplayer& player, std::string_view what, const std::function<bool()>& done, float timeout = 180);
/// Destroys one bot, turret, wall, base, crate or breakable, and whoever interferes.
bool Defeat(Autoplayer& player, Object& target, float timeout = 120);
/// Fights until no one is after the hero; returns at once when no one is.
bool FendOff(Autoplayer& player);
/// Destroys everything hostile in the scene, fixtures too.
bool ClearScene(Autoplayer& player, float timeout = 900);
/// Waits for a wave unless one is running, beats it and claims its reward. One who `keepsAway` backs off from
/// raiders that come too near to be shot at, as long as he has ammunition.
bool WinWave(Autoplayer& player, bool keepsAway = false);

/// Lets the nearest raider or spider kill the hero.
void DieFighting(Autoplayer& player, float timeout = 600);

/// Closes the reward window or the news of a broken item. False when neither was open.
bool DismissFightPopups(Autoplayer& player);
/// After a death: takes the way home that is offered.
void ReviveAtHome(Autoplayer& player);

/// Taps the button, which throws at the hero's target.
void ThrowBomb(Autoplayer& player);
void CallSquad(Autoplayer& player);
/// Walks to the army post and buys a level of "Health", "Damage", "Armor" or "ArmyCount".
void UpgradeSquad(Autoplayer& player, std::string_view upgrade);
/// Walks to the nearest tower and buys its next level.
void UpgradeTower(Autoplayer& player);

}  // namespace tide
