#pragma once

// Getting hold of things from whatever the player has, by way of the recipe tree. All of it happens at home.

#include <map>
#include <string>

namespace tide {

class Autoplayer;
struct Building_Scriptable;
struct ItemData_Scriptable;

/// Amounts by item name.
using Goods = std::map<std::string, int>;

Goods IngredientsOf(const ItemData_Scriptable& item, int batches = 1);

/// Gathers, saws, presses and crafts until the player has all of `wanted` at once.
void Obtain(Autoplayer& player, const Goods& wanted);
/// Obtains what a building on sale still lacks, and pays.
void Build(Autoplayer& player, const Building_Scriptable& building);
/// Sells wood until he has that many coins.
void EarnCoins(Autoplayer& player, int coins);

}  // namespace tide
