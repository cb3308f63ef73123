#pragma once

// What the interface shows of the hero. All need the heads-up display and the hero himself.

namespace tide {

class GamePlayController;

/// The level bar, the weapon display, the health bar, and the food and bomb buttons.
void AddHeroHud(GamePlayController& game);
void AddPerksWindow(GamePlayController& game);
void AddSkillCardsWindow(GamePlayController& game);

}  // namespace tide
