#pragma once

namespace tide {

inline constexpr int kStageCount = 5;

/// Writes the save of a made-up game to the running engine's data folder. They run from the
/// tutorial to a finished island, with empty pockets and with full ones.
void WriteStage(int stage);

}  // namespace tide
