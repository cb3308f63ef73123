#pragma once

namespace tide {

class GamePlayController;
class Object;
class RewardUIController;
class WaveController;

/// The countdown, the count of raiders left and the banner, on the heads-up display.
void AddWaveDisplay(GamePlayController& game, WaveController& waves);

/// The victory window, named "Rewards", with the button "Claim".
RewardUIController& AddRewardWindow(Object& parent);

}  // namespace tide
