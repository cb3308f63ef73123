#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/art/terrain/scenery.h"
#include "engine/terrain/terrain.h"

namespace tide {

class Atmosphere;
class Object;

/// The look of one kind of island.
struct IslandTheme {
    TerrainColors ground;
    std::vector<Litter> litter;
    // Set along the coast; a prop that is listed twice comes twice as often.
    std::vector<Prop> cliffProps, beachProps, seaProps;
    Color shallows, deepSea;
    Color sun, ambient, fog;
};

namespace themes {

IslandTheme Meadow();
IslandTheme Jungle();
IslandTheme Desert();
IslandTheme Ash();

}  // namespace themes

/// An island to be made from the kit:
///
///     IslandPlan plan(themes::Jungle());
///     plan.land.Circle({0, 0}, 12).Box({0, 20}, {18, 24}, 6);
///     plan.sand.Circle({0, -10}, 8);
///     plan.paths.Trail({{0, -4}, {3, 8}, {0, 26}}, 2.2f);
struct IslandPlan : TerrainPlan {
    IslandTheme theme;
    Region open;  ///< Kept free of the coast's props, on land and at sea, as paths are.

    explicit IslandPlan(IslandTheme theme);
};

/// Works the island's geometry out, once in a run for each name. It suits a scene's `preparations`.
void PrepareIsland(const std::string& name, const std::function<IslandPlan()>& plan);
/// Makes the island, tagged as ground and ready to be walked on, with its coast's props and the sea around it.
Object& BuildIsland(const std::string& name, const std::function<IslandPlan()>& plan);
/// A sun that stands still, and the theme's air.
Atmosphere& AddDaylight(const IslandTheme& theme);

}  // namespace tide
