#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tide {

class GamePlayController;

enum class Voice { Castaway, Captain, Raider };

/// A short scene between two quests. Its lines have the keys "story.<quest>.1" and so on.
struct StoryBeat {
    std::string afterQuest;
    std::vector<Voice> speakers;
    std::string titleKey{};  ///< Of a card that follows the talk.
};

/// Plays the story's scenes in turn, each as soon as the player has nothing else on his hands.
class StoryTeller : public Component {
public:
    Ref<GamePlayController> game;

    void Tell(StoryBeat beat);

private:
    Routine Play(StoryBeat beat, RoutineHandle earlier);
    Routine Say(Voice speaker, std::string key);
    bool HasAudience() const;

    RoutineHandle telling_;
};

}  // namespace tide
