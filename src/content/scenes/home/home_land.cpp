/*
 * Builds the home island's ground from `home::Map`, then adds the open land's scenery, the sky and
 * a tagged starting place.
 */
#include "content/scenes/home/home_land.h"

#include "content/scenes/home/home_areas.h"
#include "content/scenes/home/home_layout.h"
#include "content/scenes/home/home_map.h"
#include "content/scenes/home/home_sky.h"
#include "engine/scene/object.h"
#include "game/core/data/tags.h"

namespace tide {
namespace {

constexpr const char* kIslandName = "HomeIsland";

}  // namespace

void PrepareHomeLand() {
    PrepareIsland(kIslandName, home::Map);
}

Object& BuildHomeLand() {
    Object& ground = BuildIsland(kIslandName, home::Map);
    // Covers only the beach and the islet; the grid areas bring their own dressing, which starts
    // hidden.
    home::DressOpenLand(ground.AddChild("Scenery"));
    BuildHomeSky();
    Object::Create("StartPos", home::kStart).SetTag(tags::kStartPos);
    return ground;
}

}  // namespace tide
