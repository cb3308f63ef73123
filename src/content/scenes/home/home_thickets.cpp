/*
 * Fills a grid area's plot with wild plants under one Thicket object, whose single NavObstacle
 * covers the whole plot. The plot is cut into cells of about two units, and each gets one plant,
 * unless its spot is too near a gate or less than half a unit inside the coast. The brambles are
 * modelled here, while the other plants come from the shared scenery.
 */
#include <fmt/core.h>

#include "content/scenes/home/home_areas.h"
#include "content/scenes/home/home_layout.h"
#include "content/scenes/home/home_map.h"
#include "engine/core/statics.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_source.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/object.h"

namespace tide::home {
namespace {

constexpr float kSpacing = 2;
/// Darker and bluer than any tree that can be felled.
constexpr Color kWildLeaf = Color::Hex(0x2F8F62);

struct Coastline {
    Region land = Map().land;
};

Prop Bramble(int variant) {
    return {SharedMesh(fmt::format("Bramble {}", variant), [variant](MeshBuilder& b) {
        b.Dice() = RandomSource(variant);
        const Color top = Lerp(kWildLeaf, palette::kLeafLight, 0.25f + 0.22f * variant);
        b.PaintFade(kWildLeaf.Shade(0.9f), 0, top, 1.1f, 0.04f).Sway(0.15f, 0.2f, 1.2f);
        b.Lump({0, 0.35f, 0}, {1, 0.85f, 1}, 0.14f).Lump({0.75f, 0.15f, -0.55f}, Vec3(0.58f), 0.12f, 0);
    })};
}

}  // namespace

Object& PlaceThicket(Object& parent, int area) {
    const Rect plot = kAreas.at(area).plot;
    Object& thicket = parent.AddChild("Thicket");
    thicket.Add<NavObstacle>(OnGround(plot.Size(), 2), OnGround(plot.Center(), 1));

    const Prop low[] = {Bramble(0), Bramble(1), Bramble(2)};
    const Prop tall[] = {scenery::Fir(0, kWildLeaf), scenery::Fir(1, kWildLeaf), scenery::Fir(2, palette::kLeafDark),
                         scenery::Crag(1)};
    const Prop odd[] = {scenery::Rock(0), scenery::Bush(1, kWildLeaf, palette::kBlossom),
                        scenery::Bush(2, palette::kLeaf, palette::kGold), scenery::Fern()};
    // Growth stays low and back from the gates, so that it never hides what the player has to break.
    const auto fromGates = [](Vec2 spot) {
        // Other areas' gates count as well, because they can lie on this plot's edge: area 3's row
        // stands on the northern side of area 0.
        float nearest = 100;
        for (const Area& other : kAreas) {
            nearest = std::min(nearest, DistanceToSegment(spot, OnMap(other.obstacles[0]), OnMap(other.obstacles[2])));
        }
        return nearest;
    };

    // Seeded by the area's number, so that a thicket grows back the same whenever the island is
    // rebuilt. An added or reordered draw changes the plants after it.
    RandomSource dice(area);
    const Vec2 cells = glm::round(plot.Size() / kSpacing);
    for (int cell = 0; cell < cells.x * cells.y; ++cell) {
        const Vec2 index(cell % static_cast<int>(cells.x), cell / static_cast<int>(cells.x));
        // Area 4 is 18 by 16 units and gets 9 by 8 cells; its cell 10 has index (1, 1) and is
        // centred on (-7, 31). The random shift is at most 0.28 of a cell, so a spot stays inside
        // its own cell.
        const Vec2 spot = plot.min + (index + 0.5f + dice.InsideUnitCircle() * 0.28f) / cells * plot.Size();
        const float gate = fromGates(spot);
        if (gate < 2.1f || Static<Coastline>().land.DistanceTo(spot) > -0.5f) continue;
        // Beyond 3.5 units from a gate about 27% are tall, 16% odd and 57% low; closer in none are
        // tall and 22% are odd.
        const Prop& prop = gate > 3.5f && dice.Chance(0.27f) ? dice.Pick(tall)
                           : dice.Chance(0.22f)              ? dice.Pick(odd)
                                                             : dice.Pick(low);
        const float heading = dice.Range(0.0f, 360.0f);
        PlaceProp(thicket, {prop.mesh}, OnGround(spot), heading, dice.Range(0.85f, 1.2f));
    }
    return thicket;
}

}  // namespace tide::home
