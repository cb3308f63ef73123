/*
 * Turns an island's plan into scene objects in two stages. Prepared works out the plan and its
 * terrain and keeps them by name, so PrepareIsland can do that work early and BuildIsland then
 * only assembles objects from the result. The terrain's shores drive both the water's edge and the
 * props that DressCoast scatters.
 */
#include "content/art/terrain/island.h"

#include <map>
#include <utility>

#include "content/art/palette.h"
#include "engine/core/statics.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_source.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/water.h"
#include "engine/scene/prefab.h"
#include "game/core/data/tags.h"

namespace tide {
namespace {

struct PreparedIsland {
    IslandPlan plan;
    Terrain terrain;
};

const PreparedIsland& Prepared(const std::string& name, const std::function<IslandPlan()>& makePlan) {
    auto& islands = Static<std::map<std::string, PreparedIsland>>();
    // The name alone decides: a second plan under a known name is never asked for. Map entries
    // stay put when others are added, so the returned reference outlives later insertions.
    if (!islands.contains(name)) {
        const IslandPlan plan = makePlan();
        islands.emplace(name, PreparedIsland{plan, BuildTerrain(plan)});
    }
    return islands.at(name);
}

/// Sets props along the rim of the land and rocks in the shallows, no two of them close together.
void DressCoast(Object& parent, const PreparedIsland& island, Water& sea) {
    constexpr float kSpacing = 2.1f;
    const IslandPlan& plan = island.plan;
    // Seeded from the plan, so the same draws come out for the same island. Adding, removing or
    // reordering a draw changes everything placed after it.
    RandomSource dice(plan.seed);
    std::vector<Vec2> taken;
    // A successful claim also records the spot, so it must be the last test in a condition;
    // otherwise a prop that is not placed would still block its surroundings.
    const auto claim = [&](Vec2 spot) {
        const auto crowds = [spot](Vec2 other) { return Length(other - spot) < kSpacing; };
        if (plan.open.Contains(spot) || plan.paths.DistanceTo(spot) < 1) return false;
        if (std::ranges::any_of(taken, crowds)) return false;
        taken.push_back(spot);
        return true;
    };
    const auto place = [&](const Prop& prop, Vec3 position) {
        // Drawn in its own statement because the order in which call arguments are evaluated is
        // not fixed, and two draws there could swap.
        const float heading = dice.Range(0.0f, 360.0f);
        PlaceProp(parent, prop, position, heading, dice.Range(0.75f, 1.05f));
    };

    for (const Terrain::Shore& shore : island.terrain.shores) {
        const std::vector<Prop>& props = shore.isBeach ? plan.theme.beachProps : plan.theme.cliffProps;
        const Vec2 inland = shore.edge - shore.outward * dice.Range(0.3f, 0.8f);
        if (!props.empty() && dice.Chance(shore.isBeach ? 0.2f : 0.4f) && claim(inland)) {
            place(dice.Pick(props), OnGround(inland));
        }
        const Vec2 offshore = shore.from + shore.outward * dice.Range(0.6f, 3.5f);
        // The distance test covers the whole land, since a point off one stretch of a bending
        // coast may lie close to another.
        if (!plan.theme.seaProps.empty() && dice.Chance(0.045f) && plan.land.DistanceTo(offshore) > 1 &&
            claim(offshore)) {
            const Prop& rock = dice.Pick(plan.theme.seaProps);
            place({rock.mesh}, OnGround(offshore, plan.seaLevel - 0.1f));
            // The scale drawn inside place is not known here, so 0.9, the middle of its 0.75 to
            // 1.05 range, stands in for it.
            sea.AddRoundShore(offshore, rock.radius * 0.9f);
        }
    }
}

}  // namespace

IslandPlan::IslandPlan(IslandTheme look) : theme(std::move(look)) {
    // Read from the member, as the parameter has been moved from. These are starting values that a
    // caller may change before the terrain is built.
    colors = theme.ground;
    litter = theme.litter;
    land.roughness = 0.8f;
    land.blend = 2.5f;
    sand.roughness = 1.1f;
    paths.roughness = 0.22f;
}

void PrepareIsland(const std::string& name, const std::function<IslandPlan()>& plan) {
    Prepared(name, plan);
}

Object& BuildIsland(const std::string& name, const std::function<IslandPlan()>& plan) {
    // An island that was not prepared under this name is worked out here, on the spot.
    const PreparedIsland& island = Prepared(name, plan);
    const Wiring wiring;

    Object& ground = Object::Create(name);
    ground.SetTag(tags::kGround);
    ground.SetLayer(layers::kGround);
    ground.Add<MeshCollider>(island.terrain.surface);
    ground.Add<NavSurface>().minHeight = -0.1f;
    for (const MeshPtr& chunk : island.terrain.chunks) ground.Add<MeshRenderer>(chunk).castsShadow = false;

    auto& sea = ground.AddChild("Sea", kUp * island.plan.seaLevel).Add<Water>();
    sea.shallowColor = island.plan.theme.shallows;
    sea.deepColor = island.plan.theme.deepSea;
    sea.foamColor = palette::kFoam;
    for (const Terrain::Shore& shore : island.terrain.shores) sea.AddShore(shore.from, shore.to);

    // The sea must exist by now, because each rock adds its own round shore to it.
    DressCoast(ground.AddChild("Coast"), island, sea);
    return ground;
}

Atmosphere& AddDaylight(const IslandTheme& theme) {
    Object& sky = Object::Create("Daylight");
    sky.SetRotation(Euler(53, 58, 0));
    sky.Add<Light>().color = theme.sun;
    auto& air = sky.Add<Atmosphere>();
    air.ambientColor = theme.ambient;
    air.fogColor = theme.fog;
    return air;
}

}  // namespace tide
