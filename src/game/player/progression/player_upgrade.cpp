/*
 * Writes the hero's base health and speed into two labels each time the panel is enabled, reading
 * them afresh from the controller's stats.
 */
#include "game/player/progression/player_upgrade.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/player/data/player_stats.h"

namespace tide {

void PlayerUpgrade::OnEnable() {
    const PlayerStats_Scriptable& stats = *gamePlayController->playerStats;
    maxHealth->text = std::to_string(stats.playerMaxHealth);
    speed->text = fmt::format("{}", stats.playerSpeed);
}

}  // namespace tide
