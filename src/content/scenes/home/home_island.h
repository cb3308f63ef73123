#pragma once

namespace tide {

class Object;

/// Works out the island's geometry ahead of `BuildHomeIsland`.
void PrepareHomeIsland();
/// The land, the sea, the scenery, the sky and the player's starting place. Returns the ground.
Object& BuildHomeIsland();

}  // namespace tide
