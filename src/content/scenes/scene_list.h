#pragma once

namespace tide {

/// Registers every scene of the game, in the order of their build indices.
void RegisterScenes();

}  // namespace tide
