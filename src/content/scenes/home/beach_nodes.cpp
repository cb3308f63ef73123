/*
 * Puts an apple tree at each spot in `kAppleTrees` and one bush at `kHidingBush`.
 */
#include "content/scenes/home/beach_nodes.h"

#include "content/prefabs/nodes/nodes.h"
#include "content/scenes/home/home_layout.h"

namespace tide {

void PlaceBeachNodes() {
    for (const Vec3& place : home::kAppleTrees) Place(AppleTreePrefab(), place);
    Place(HidingBushPrefab(), home::kHidingBush);
}

}  // namespace tide
