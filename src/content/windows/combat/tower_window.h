#pragma once

#include <vector>

#include "engine/ui/sprite.h"

namespace tide {

class GamePlayController;

/// A picture of a tower in each level band.
std::vector<Sprite> TowerSprites();

/// The panel at the bottom of the screen while the player stands at a tower.
void AddTowerWindow(GamePlayController& game);

}  // namespace tide
