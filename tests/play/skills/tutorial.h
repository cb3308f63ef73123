#pragma once

// These look afresh at the screen before each move, so they can take over from any state.

#include <functional>

namespace tide {

class Autoplayer;

/// The number of the current task; -1 once the tutorial has ended.
int TutorialTask();

/// Taps what the pointing finger shows, once. False when there is no finger.
bool FollowFinger(Autoplayer& player);
/// Follows the finger, claims a reward or moves a conversation along. False when nothing asked for a tap.
bool AnswerPrompt(Autoplayer& player);

/// Plays whatever task is current until `done`, coming home after a trip or a death.
void PlayTutorialUntil(Autoplayer& player, const std::function<bool()>& done);
/// Plays until the tutorial has ended.
void PlayTutorial(Autoplayer& player);

}  // namespace tide
