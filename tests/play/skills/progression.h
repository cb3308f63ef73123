#pragma once

#include <string_view>

namespace tide {

class Autoplayer;

/// Opens the perk window, spends every main point on `branch` ("Harvester", "Warrior", "Guardian" or "Survivor") and
/// every additional point that it can, and closes the window.
void SpendPerkPoints(Autoplayer& player, std::string_view branch);
/// Takes up this trip's offer of skill cards, with the card at `index` of the hand.
void PickSkillCard(Autoplayer& player, int index = 0);
/// Taps the food button until the hero has that share of his health, or nothing left to eat.
void EatUpTo(Autoplayer& player, float healthShare);

}  // namespace tide
