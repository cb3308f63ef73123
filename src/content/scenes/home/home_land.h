#pragma once

namespace tide {

class Object;

/// Works out the island's geometry ahead of `BuildHomeLand`.
void PrepareHomeLand();
/// The land, the sea, the scenery, the sky and the player's starting place. Returns the ground.
Object& BuildHomeLand();

}  // namespace tide
