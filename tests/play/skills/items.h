#pragma once

// The bag, the workbench and the trade store. Items go by their names in items.json. Each of these walks to its
// station if it has one, opens the window, and closes it again.

#include <string_view>

namespace tide {

class Autoplayer;

/// How many items of that name are in the bag, worn or not.
int CountOfGear(std::string_view item);

/// Runs the recipe `times` over, as one batch; he must have the ingredients. Learns its scroll first if need be.
void Craft(Autoplayer& player, std::string_view item, int times = 1);

/// Does nothing when he wears one already.
void Wear(Autoplayer& player, std::string_view item);
void Delete(Autoplayer& player, std::string_view item);
void Eat(Autoplayer& player, std::string_view food);
void Drop(Autoplayer& player, std::string_view resource, int amount);

// Gear is traded one piece at a time.
void Sell(Autoplayer& player, std::string_view item, int amount = 1);
/// The store must have it on offer, and he the coins.
void Buy(Autoplayer& player, std::string_view item, int amount = 1);

}  // namespace tide
