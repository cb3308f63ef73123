#pragma once

namespace tide {

class GamePlayController;

/// The quest chain with its panel, and all that happens when a quest ends. It needs the windows that it closes.
void AddStory(GamePlayController& game);

}  // namespace tide
