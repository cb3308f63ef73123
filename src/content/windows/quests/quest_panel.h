#pragma once

namespace tide {

class QuestManager;
class QuestUI;

/// The active quest at the top of the screen: its title, how to go about it, and its count under its icon.
QuestUI& AddQuestPanel(QuestManager& quests);

}  // namespace tide
