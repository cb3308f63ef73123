#pragma once

#include "game/core/controller/game_play_controller.h"

namespace tide {

/// The controller of the running game, for reading its state. Each launch makes a new one.
inline GamePlayController& Game() {
    return *GamePlayController::Find();
}

}  // namespace tide
