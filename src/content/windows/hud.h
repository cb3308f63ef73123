#pragma once

#include <functional>
#include <string>

#include "content/windows/kit/skin.h"

namespace tide {

class Button;
class GamePlayController;
class Object;

/// The places of the heads-up display. None overlaps another, and all leave the lower middle to the thumb.
enum class HudDock {
    Level,   ///< Top left, 190 x 52. Fill it.
    Task,    ///< Under the top row, 470 x 84, for the task or the quest. Fill it.
    Status,  ///< A column under the task, 300 wide, for bars and brief news. Give children a `Sized` placement.
    Weapon,  ///< Bottom left, 150 x 150. Fill it.
    Free,    ///< The whole screen, for what is shown for a moment.
};

/// In the order in which they stand: down the left edge, then down the right one, and the last in the top corner.
enum class HudButton { DailyRewards, Cards, Ships, Squad, Home, Bomb, Food, Perks, Inventory, Settings };

/// The frame: the joystick, both money balances, the main resources, and the empty docks.
void AddHud(GamePlayController& game);

Object& GetHudDock(GamePlayController& game, HudDock dock);

/// Puts a button in its place, with its icon and caption, and registers it. Its object is named like
/// "Inventory_Button"; `AddBadge` can give it a count.
Button& AddHudButton(GamePlayController& game, HudButton which);

/// A card in the status dock, for news that must not get in the way of a fight. Its heading takes the top 40 units.
/// It starts hidden.
Object& AddHudNotice(GamePlayController& game, std::string name, const std::string& titleKey, Tone tone, float height);

/// Shows `element` once `isOfUse` holds, and hides it when it no longer does; it is asked a few times a second.
/// In between, others may still hide and show the element.
void ShowOnHudWhile(GamePlayController& game, Object& element, std::function<bool()> isOfUse);

/// Hides the whole display for as long as `overlay` is shown.
void HideHudUnder(GamePlayController& game, Object& overlay);

/// For a window that is not modal, and lies over the task: it would leave slivers of the task and of the display's
/// sides showing round it.
void HideHudSidesUnder(GamePlayController& game, Object& window);

/// For a window that is not modal, and lies between the task and the bag button: while it is open, the scene is
/// dimmed, the joystick rests, and the sides of the display make way.
void ShareScreenWithHud(GamePlayController& game, Object& window);
/// Whether such a window is open, which leaves the top of the screen to the task.
bool IsScreenSharedWithHud();

}  // namespace tide
