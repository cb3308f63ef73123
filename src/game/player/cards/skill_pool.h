#pragma once

#include <memory>
#include <vector>

#include "game/player/cards/round_skill.h"

namespace tide {

/// The cards of "skill_cards.json". When that file is faulty, it is logged and there are none.
std::vector<std::unique_ptr<RoundSkill>> LoadSkillPool();

}  // namespace tide
