#pragma once

#include "game/player/cards/round_skills_manager.h"

namespace tide {

/// Has a new hand dealt each time its object, the card window, is shown.
class RoundSkillsWindow : public Component {
public:
    Ref<RoundSkillsManager> roundSkillsManager;

private:
    void OnEnable() override { roundSkillsManager->Deal(); }
};

}  // namespace tide
