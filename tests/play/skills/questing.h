#pragma once

// Playing the quest chain. Each move is planned afresh from the goal and from what the player has, so these can take
// over in any state: in a window, on a trip, in a wave or dead.

#include <functional>

namespace tide {

class Autoplayer;
struct QuestData_Scriptable;

/// Null during the tutorial, and once the chain is finished.
const QuestData_Scriptable* CurrentQuest();

/// Plays until the current quest has ended, or breaks off in mid-move as soon as `stop` holds.
void PlayQuest(Autoplayer& player, const std::function<bool()>& stop = {});
/// Plays every quest that is left, and the closing scene. `beforeQuest` may do anything, even launch the game again.
void PlayQuests(Autoplayer& player, const std::function<void(const QuestData_Scriptable&)>& beforeQuest = {});

}  // namespace tide
