#pragma once

#include <string>

namespace tide {

class CannonManagerUI;
class GamePlayController;
class Object;
class Text;

/// The window that fits cannons to a ship, and the foundry's that it leads to.
CannonManagerUI& AddCannonWindows(GamePlayController& game);

/// A card for a grid, with an icon and a caption. Returns the text of its value.
Text& AddStatistic(Object& grid, const std::string& key, std::string icon);

}  // namespace tide
