#pragma once

#include <string_view>

namespace tide {

class Autoplayer;

// In the harbor, whose window is open before and after each of the middle three.

void OpenHarbor(Autoplayer& player);
/// Casts one from goods that the player has.
void ForgeCannon(Autoplayer& player, std::string_view cannon);
/// Fills the selected ship's empty slots from the inventory, as far as that goes.
void FitCannons(Autoplayer& player);
void RepairShip(Autoplayer& player);
void CloseHarbor(Autoplayer& player);

/// Circles each enemy in turn with an armed side toward it, until one side is sunk. True for a victory, whose reward
/// panel is then open.
bool FightSeaBattle(Autoplayer& player);
void SailHome(Autoplayer& player);

}  // namespace tide
