#pragma once

namespace tide {

class GamePlayController;
class Object;

/// The harbor's window with those that it leads to. Returns its root, which starts hidden.
Object& AddHarborWindows(GamePlayController& game);
/// What is shown during a sea battle, the button home included.
void AddSeaBattleDisplay(GamePlayController& game);

}  // namespace tide
