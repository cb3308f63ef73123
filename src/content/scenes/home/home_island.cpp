/*
 * Builds the island's ground from `home::Map` and marks the starting place with a tagged object.
 */
#include "content/scenes/home/home_island.h"

#include "content/scenes/home/home_layout.h"
#include "content/scenes/home/home_map.h"
#include "engine/scene/object.h"
#include "game/core/data/tags.h"

namespace tide {
namespace {

constexpr const char* kIslandName = "HomeIsland";

}  // namespace

void PrepareHomeIsland() {
    // Takes the same name and plan as BuildHomeIsland; change them together.
    PrepareIsland(kIslandName, home::Map);
}

Object& BuildHomeIsland() {
    Object& ground = BuildIsland(kIslandName, home::Map);
    Object::Create("StartPos", home::kStart).SetTag(tags::kStartPos);
    return ground;
}

}  // namespace tide
