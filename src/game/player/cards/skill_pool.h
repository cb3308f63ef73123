#pragma once

#include <memory>
#include <vector>

#include "engine/core/result.h"
#include "game/player/cards/round_skill.h"

namespace tide {

/// The cards of "skill_cards.json". When that file is faulty, it is logged and there are none.
std::vector<std::unique_ptr<RoundSkill>> LoadSkillPool();
/// Reads "skill_cards.json", and keeps nothing of it.
Status CheckSkillCards();

}  // namespace tide
