#pragma once

// Keeping the hero and his ship fit for the next fight.

namespace tide {

class Autoplayer;
struct ItemData_Scriptable;

/// Gets the ingredients of a weapon, armor, tool or cannon, and makes one at the workbench or in the foundry.
void MakeGear(Autoplayer& player, const ItemData_Scriptable& item);
/// Spreads any perk points that he has over the branches.
void SpendPoints(Autoplayer& player);
/// Falls back on the gear that cannot be lost, wherever he has no weapon, armor or tool on.
void TakeUpTools(Autoplayer& player);
/// Replaces what has broken of the gear that the quests have had him make, wears it, and takes food and bullets.
void PackForTrip(Autoplayer& player);
/// Calls the squad if he has one and none of it is out.
void RallySquad(Autoplayer& player);
/// Arms the equipped ship, and mends it if it is badly hurt.
void MakeSeaworthy(Autoplayer& player);

}  // namespace tide
