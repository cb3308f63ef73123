/*
 * Builds an island from signed distances and noise. A jittered lattice is sampled row by row, and
 * each triangle is clipped to the land and then sliced into one polygon per colour. Where the clip
 * follows the coast, a strip is hung from the rim down below the sea. The painted pieces go into
 * chunks by map cell, while the flat top and the beaches also form one plain surface. A single
 * stream of dice feeds jitter, shade and litter in turn, so one more draw changes everything after
 * it for the same seed.
 */
#include "engine/terrain/terrain.h"

#include <array>
#include <map>
#include <utility>

#include "engine/math/curve.h"
#include "engine/render/mesh_builder.h"

namespace tide {
namespace {

constexpr float kFacet = 1;
constexpr float kChunk = 6;

/// A point of the ground, and how far it is outside each of the regions that colour it.
struct Sample {
    Vec2 at;
    // The first three are distances; `meadow` and `drift` are noise, kept here so that `CutOff`
    // can slice patches along a level just as it slices borders.
    float land, sand, path, meadow, drift;
};

using Polygon = std::vector<Sample>;
using Field = float Sample::*;

Sample Between(const Sample& a, const Sample& b, float t) {
    return {Lerp(a.at, b.at, t),     Lerp(a.land, b.land, t),     Lerp(a.sand, b.sand, t),
            Lerp(a.path, b.path, t), Lerp(a.meadow, b.meadow, t), Lerp(a.drift, b.drift, t)};
}

/// Removes from a convex polygon the part where `field` is below `level`, and returns that part.
Polygon CutOff(Polygon& polygon, Field field, float level) {
    Polygon below, above;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Sample &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const bool isBelow = a.*field < level;
        (isBelow ? below : above).push_back(a);
        if (isBelow == (b.*field < level)) continue;
        // Always from the low end, so that the neighbour across this edge finds the very same point.
        const Sample &low = isBelow ? a : b, &high = isBelow ? b : a;
        // One end is below the level and the other is not, so the divisor is above zero: from -0.2
        // to 0.6 with a level of 0, t is 0.2 / 0.8 = 0.25.
        Sample crossing = Between(low, high, (level - low.*field) / (high.*field - low.*field));
        // Rounding must not leave it a hair off, since `AddFacet` finds the coast by comparing
        // `land` with exactly 0.
        crossing.*field = level;
        below.push_back(crossing);
        above.push_back(crossing);
    }
    polygon = std::move(above);
    return below;
}

/// In about -1..1, with features `size` units across.
float Noise(Vec2 at, float size, float layer) {
    return 3 * (PerlinNoise(at.x / size + 17.3f * layer, at.y / size + 5.7f * layer) - 0.5f);
}

/// Lays a lattice of triangles over the plan and cuts each along the borders that cross it, so that borders are
/// crisp and nothing is drawn twice.
class TerrainBuilder {
public:
    explicit TerrainBuilder(const TerrainPlan& plan) : plan_(plan), colors_(plan.colors), dice_(plan.seed) {}

    // Moves the results out of the members, so a builder serves for one call only.
    Terrain Build() {
        const Rect extent = plan_.land.Extent();
        std::vector<Sample> south = SampleRow(extent, 0);
        for (int row = 1; south[0].at.y < extent.max.y; ++row) {
            std::vector<Sample> north = SampleRow(extent, row);
            // Odd rows are shifted by half a facet, so the triangles lean the other way in every
            // second strip, and `odd` picks the neighbour that lies between two points.
            const int odd = row % 2;
            for (std::size_t i = 0; i + 1 < south.size(); ++i) {
                AddFacet({south[i], north[i + 1 - odd], south[i + 1]});
                AddFacet({north[i], north[i + 1], south[i + odd]});
            }
            // The strips on both sides share one sampling of the row; a second one would jitter it
            // anew and open gaps.
            south = std::move(north);
        }
        for (const Litter& litter : plan_.litter) Strew(litter, extent);

        for (auto& [cell, chunk] : chunks_) terrain_.chunks.push_back(chunk.Build("Terrain"));
        terrain_.surface = std::make_shared<const TriangleMesh>(std::move(surface_));
        return std::move(terrain_);
    }

private:
    static constexpr int kRings = 6;
    // Both tables in `ProfileAt` must keep a drop of 1 at this ring, which puts it at sea level
    // for any mix of the two. The last ring, at 1.3, is under water.
    static constexpr int kWaterlineRing = 4;

    /// The fall of the ground from one point of the coast down into the sea.
    struct Profile {
        std::array<Vec3, kRings> points;
        std::array<Color, kRings - 1> bands;
    };

    std::vector<Sample> SampleRow(const Rect& extent, int row) {
        std::vector<Sample> samples;
        for (int column = 0; column * kFacet < extent.Size().x + kFacet; ++column) {
            const Vec2 cell(column + 0.5f * (row % 2), row * 0.866f);
            // A point moves by at most 0.24 of a facet, against a triangle height of 0.866, so no
            // triangle can turn over.
            const Vec2 at = extent.min + (cell + dice_.InsideUnitCircle() * 0.24f) * kFacet;
            samples.push_back({at, plan_.land.DistanceTo(at), plan_.sand.DistanceTo(at), plan_.paths.DistanceTo(at),
                               Noise(at, 3.6f, 1) + 0.35f * Noise(at, 1.7f, 2),
                               Noise({at.x * 0.4f, at.y + at.x * 0.3f}, 1.9f, 4)});
        }
        return samples;
    }

    // Rounding down keeps the cells equally wide across 0: x = -1 falls in cell -1 and x = 1 in
    // cell 0. A chunk comes into being when it is first asked for.
    MeshBuilder& ChunkAt(Vec2 at) { return chunks_[{FloorToInt(at.x / kChunk), FloorToInt(at.y / kChunk)}]; }

    void AddFacet(Polygon facet) {
        Polygon top = CutOff(facet, &Sample::land, 0);
        if (top.empty()) return;
        for (std::size_t i = 0; i < top.size(); ++i) {
            const Sample &a = top[i], &b = top[(i + 1) % top.size()];
            // The coast has to be found before the colour cuts, which take `top` apart.
            if (a.land == 0 && b.land == 0) AddCoast(a, b);
            if (i >= 2) AddSurface({OnGround(top[0].at), OnGround(top[i - 1].at), OnGround(a.at)});
        }

        // One shade serves all parts of a facet, so that a border within it shows only as a change
        // of colour.
        const float shade = 1 + dice_.Range(-0.009f, 0.009f);
        const auto fill = [&](const Polygon& part, Color color, Color toward) { Fill(part, color, toward, shade); };
        const Color sandLight = Lerp(colors_.sand, kWhite, 0.22f), rim = colors_.turfDark.Shade(0.97f);
        // Each cut takes its part out of `top`, so the order decides which colour wins: with sand
        // at -0.1 and path at -0.5 the ground becomes wet sand, and the path gets only what is
        // left.
        Polygon beach = CutOff(top, &Sample::sand, -0.16f);
        fill(CutOff(beach, &Sample::drift, -0.3f), Lerp(colors_.sand, colors_.wetSand, 0.2f), colors_.sand);
        fill(beach, Lerp(colors_.sand, sandLight, 0.3f), sandLight);
        fill(CutOff(top, &Sample::sand, 0), colors_.wetSand, colors_.wetSand);
        fill(CutOff(top, &Sample::path, -0.14f), colors_.path, Lerp(colors_.path, colors_.sand, 0.45f));
        fill(CutOff(top, &Sample::path, 0), colors_.path.Shade(0.9f), colors_.path.Shade(0.92f));
        fill(CutOff(top, &Sample::sand, 0.14f), rim, rim);
        fill(CutOff(top, &Sample::meadow, -0.28f), Lerp(colors_.turf, colors_.turfLight, 0.7f),
             Lerp(colors_.turf, colors_.turfLight, 0.15f));
        fill(top, colors_.turf, Lerp(colors_.turf, colors_.turfDark, 0.55f));
    }

    /// Paints a part of the top in a colour that drifts toward another from place to place.
    void Fill(const Polygon& part, Color color, Color toward, float shade) {
        const auto tone = [&](std::size_t i) {
            return Lerp(color, toward, 0.4f + 0.6f * Noise(part[i].at, 7, 3)).Shade(shade);
        };
        // A fan from the first corner is enough because cutting a convex polygon leaves convex
        // parts. An empty part draws nothing.
        for (std::size_t i = 2; i < part.size(); ++i) {
            ChunkAt(part[0].at)
                .Triangle(OnGround(part[0].at), OnGround(part[i - 1].at), OnGround(part[i].at), tone(0), tone(i - 1),
                          tone(i));
        }
    }

    // Uses noise and no dice, so that two strips meeting at a coast point compute the same rings
    // and leave no gap.
    Profile ProfileAt(const Sample& edge) const {
        // Outward, and the share of the way down to the sea. The turf overhangs a cliff a little.
        constexpr Vec2 kCliff[kRings] = {{0, 0},        {0.14f, 0.17f}, {0.04f, 0.24f},
                                         {0.28f, 0.6f}, {0.36f, 1},     {0.4f, 1.3f}};
        constexpr Vec2 kBeach[kRings] = {{0, 0}, {0.6f, 0.14f}, {1.25f, 0.45f}, {1.65f, 0.7f}, {2.1f, 1}, {2.4f, 1.3f}};
        // Runs from 0 at 0.8 outside the sand to 1 at 1.5 inside it, so that a cliff turns into a
        // beach gradually. At -0.35 the share before easing is 1.15 / 2.3 = 0.5.
        const float beach = EaseInOut(InverseLerp(0.8f, -1.5f, edge.sand));
        const Vec2 outward = plan_.land.Outward(edge.at);

        Profile profile;
        for (int ring = 0; ring < kRings; ++ring) {
            const Vec2 step = Lerp(kCliff[ring], kBeach[ring], beach);
            // The upper rings get no crags, as the first must stay on the rim to meet the top.
            const float crag = ring < 3 ? 0 : 0.26f * (1 - beach) * Noise(edge.at, 0.9f, ring);
            profile.points[ring] = OnGround(edge.at + outward * (step.x + crag), step.y * plan_.seaLevel);
        }
        const Color dry = Lerp(colors_.sand, kWhite, 0.08f), damp = Lerp(colors_.sand, colors_.wetSand, 0.35f);
        profile.bands = {edge.sand < 0 ? dry : colors_.turfDark, Lerp(colors_.cliff.Shade(0.7f), colors_.sand, beach),
                         Lerp(colors_.cliff, damp, beach), Lerp(colors_.cliffFoot, colors_.wetSand, beach),
                         colors_.wetSand};
        return profile;
    }

    void AddCoast(const Sample& a, const Sample& b) {
        const Profile left = ProfileAt(a), right = ProfileAt(b);
        const bool isBeach = a.sand < 0;
        for (int ring = 0; ring + 1 < kRings; ++ring) {
            // Follows the rim from `b` to `a`, against the direction in which the top walks it, so
            // that both wind the same way.
            const std::vector corners{right.points[ring], left.points[ring], left.points[ring + 1],
                                      right.points[ring + 1]};
            ChunkAt(a.at).Paint(left.bands[ring], isBeach ? 0 : 0.05f).Soften(isBeach ? 0.7f : 0.25f).Face(corners);
            // A cliff adds nothing to the surface, which therefore ends at its rim.
            if (!isBeach) continue;
            AddSurface({corners[0], corners[1], corners[2]});
            AddSurface({corners[0], corners[2], corners[3]});
        }
        terrain_.shores.push_back({a.at, plan_.land.Outward(a.at), OnMap(left.points[kWaterlineRing]),
                                   OnMap(right.points[kWaterlineRing]), isBeach});
    }

    void AddSurface(const std::array<Vec3, 3>& corners) {
        for (const Vec3& corner : corners) {
            surface_.indices.push_back(static_cast<std::uint32_t>(surface_.vertices.size()));
            surface_.vertices.push_back(corner);
        }
    }

    bool Suits(Litter::On on, Vec2 at) const {
        if (plan_.land.DistanceTo(at) > -0.3f || plan_.tidy.Contains(at)) return false;
        const float sand = plan_.sand.DistanceTo(at);
        if (on == Litter::On::Sand) return sand < -0.4f;
        // Together with the test above this leaves a bare margin from -0.4 to 0.1 around the edge
        // of the sand.
        if (sand < 0.1f) return false;
        const float path = plan_.paths.DistanceTo(at);
        return on == Litter::On::Turf   ? path > 0.3f
               : on == Litter::On::Path ? path < -0.3f
                                        : std::abs(path - 0.1f) < 0.15f;
    }

    void Strew(const Litter& litter, const Rect& extent) {
        // Tries are spread over the whole rectangle and a miss is not repeated, so the density
        // holds for the ground that suits: 40 by 30 units at 0.1 make 120 tries.
        for (int left = RoundToInt(extent.Size().x * extent.Size().y * litter.density); left > 0; --left) {
            // Braces evaluate the two draws from left to right, so their order does not depend on
            // the compiler.
            Vec2 at = extent.min + extent.Size() * Vec2{dice_.Value(), dice_.Value()};
            // A clump wanders on in steps of 0.42 and ends early at the first spot that does not
            // suit.
            for (int count = dice_.Range(1, litter.clump + 1); count > 0 && Suits(litter.on, at); --count) {
                const float heading = dice_.Range(0.0f, 360.0f), scale = dice_.Range(0.75f, 1.25f);
                ChunkAt(at).Push(OnGround(at), {0, heading, 0}, Vec3(scale)).Append(*litter.mesh).Pop();
                at += Normalized(dice_.InsideUnitCircle()) * 0.42f;
            }
        }
    }

    // Held by reference, so the plan must outlive the builder.
    const TerrainPlan& plan_;
    const TerrainColors& colors_;
    RandomSource dice_;
    std::map<std::pair<int, int>, MeshBuilder> chunks_;
    TriangleMesh surface_;
    Terrain terrain_;
};

}  // namespace

Terrain BuildTerrain(const TerrainPlan& plan) {
    return TerrainBuilder(plan).Build();
}

}  // namespace tide
