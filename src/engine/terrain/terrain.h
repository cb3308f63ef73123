#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/triangle_mesh.h"
#include "engine/render/mesh.h"
#include "engine/terrain/region.h"

namespace tide {

struct TerrainColors {
    Color turf, turfLight, turfDark;
    Color sand, wetSand;
    Color path;
    Color cliff, cliffFoot;
};

/// Something small that is strewn over the ground.
struct Litter {
    enum class On { Turf, Sand, Path, PathEdge };

    MeshPtr mesh;
    On on = On::Turf;
    float density = 0.1f;  ///< To the square unit.
    int clump = 1;         ///< How many grow together, at most.
};

/// The map of an island whose top is flat, at height 0.
struct TerrainPlan {
    Region land{};   ///< What can be walked on. Cliffs and beaches fall away outside it.
    Region sand{};   ///< Where this covers the coast there is a beach, and elsewhere a cliff.
    Region paths{};  ///< Bare earth.
    Region tidy{};   ///< Kept free of litter.
    float seaLevel = -0.9f;
    TerrainColors colors;
    std::vector<Litter> litter;
    std::uint64_t seed = 1;
};

/// An island's geometry.
struct Terrain {
    /// A short stretch of the coast.
    struct Shore {
        Vec2 edge, outward;  ///< On the rim of the top.
        Vec2 from, to;       ///< On the waterline.
        bool isBeach;
    };

    std::vector<MeshPtr> chunks;  ///< Small enough that most are out of view.
    std::shared_ptr<const TriangleMesh> surface;
    std::vector<Shore> shores;
};

Terrain BuildTerrain(const TerrainPlan& plan);

}  // namespace tide
