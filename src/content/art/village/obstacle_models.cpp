/*
 * Builds village obstacles, whole or partly gone, and a glowing arrow. Each obstacle kind gives a
 * list of deferred drawing steps in stacking order, and ObstacleMesh runs as many of them from the
 * front as the remaining share calls for. The steps hold the MeshBuilder by reference, so they
 * must run while it lives, as they do inside the callback given to SharedMesh.
 */
#include <fmt/core.h>

#include "content/art/combat/camp_parts.h"
#include "content/art/village/village_models.h"
#include "content/art/village/village_parts.h"
#include "engine/storage/enum_names.h"

namespace tide::village {
namespace {

using namespace palette;

/// An obstacle's pieces from the ground up; it loses them from the top down.
using Pieces = std::vector<MeshBuilder::Part>;

Pieces Driftwood(MeshBuilder& b) {
    const auto log = [&b](Vec3 from, Vec3 to, float radius, Color bark) {
        // The coordinates are copied because the step runs after this call has returned; only the
        // builder, which outlives the list, is held by reference.
        return [=, &b] { Log(b, from, to, radius, bark); };
    };
    return {log({-0.9f, 0.3f, -0.5f}, {0.9f, 0.3f, -0.25f}, 0.32f, kWood),
            log({-0.85f, 0.3f, 0.25f}, {0.95f, 0.3f, 0.5f}, 0.32f, kWoodDark),
            log({-0.55f, 0.78f, -0.9f}, {-0.3f, 0.78f, 0.9f}, 0.26f, kDriftwood),
            log({0.55f, 0.78f, -0.85f}, {0.3f, 0.8f, 0.85f}, 0.26f, kWood), [&b] {
                Log(b, {-0.85f, 1.2f, -0.1f}, {0.8f, 1.3f, 0.1f}, 0.25f, kWoodDark);
                // The twig and its leaves share a step with the log that carries them, so they go
                // when it goes and are not left hanging.
                b.Paint(kWoodDark).Tube({0.1f, 1.35f, 0}, {0.35f, 1.85f, 0.1f}, 0.09f, 0.05f, 4);
                b.Paint(kLeafLight, 0.06f).Lump({0.4f, 1.9f, 0.1f}, {0.26f, 0.18f, 0.26f}, 0.2f, 0);
            }};
}

Pieces Boulders(MeshBuilder& b) {
    const auto rock = [&b](Vec3 center, Vec3 radii, Color stone) {
        return [=, &b] { b.Paint(stone, 0.06f).Lump(center, radii, 0.18f); };
    };
    return {rock({0, 0.3f, 0.1f}, {0.75f, 0.55f, 0.7f}, kStoneDark), rock({-0.55f, 0.3f, -0.4f}, Vec3(0.5f), kStone),
            rock({0.6f, 0.35f, -0.3f}, {0.5f, 0.55f, 0.5f}, kStoneLight),
            rock({0.1f, 0.6f, 0.5f}, {0.8f, 0.8f, 0.55f}, kStone), [&b] {
                b.Paint(kStoneLight, 0.06f).Lump({-0.1f, 1.15f, 0}, {0.6f, 0.6f, 0.55f}, 0.18f);
                b.Paint(kGrassDark, 0.05f).Lump({-0.15f, 1.6f, 0}, {0.4f, 0.16f, 0.36f}, 0.15f, 0);
            }};
}

Pieces Brambles(MeshBuilder& b) {
    const auto cane = [&b](float heading, float height) {
        return [=, &b] {
            // Height stretches the cane along y only: the crest, at 1 in the arch, rises to 1.7
            // for the tallest cane while its reach over the ground stays the same.
            b.At({}, {0, heading, 0}, {1, height, 1}, [&] {
                const std::vector<Vec3> arch{{0.1f, 0, 0}, {0.25f, 0.8f, 0.2f}, {0.7f, 1, 0.1f}, {1.05f, 0.45f, -0.2f}};
                b.Paint(kWoodDark, 0.05f).Hose(arch, 0.2f, 0.06f, 4);
                b.Paint(kBone).Cone(arch[1], 0.08f, 0.32f, 3).Cone(arch[2], 0.07f, 0.26f, 3);
                b.Paint(kLeafDark, 0.08f).Lump({0.55f, 0.25f, 0.3f}, {0.45f, 0.3f, 0.45f}, 0.2f, 0);
                b.Paint(kMagic).Lump(arch[3], Vec3(0.11f), 0, 0);
            });
        };
    };
    return {[&b] { Log(b, {}, kUp * 0.55f, 0.45f, kWoodDark); }, cane(80, 1), cane(200, 1.2f), cane(320, 1.4f),
            cane(140, 1.7f)};
}

Pieces Flotsam(MeshBuilder& b) {
    return {[&b] {
                Crate(b, {-0.4f, 0, 0.3f}, 0.95f, 12);
            },
            [&b] {
                camp::Barrel(b, {0.6f, 0, 0.25f}, 0.42f, 1, kWood);
            },
            [&b] {
                Crate(b, {0.15f, 0, -0.6f}, 0.7f, -25);
            },
            [&b] {
                b.Paint(kDriftwood).Beam({-0.95f, 0, -0.7f}, {-0.3f, 1.4f, -0.1f}, {0.4f, 0.1f});
            },
            [&b] {
                // The first crate is 0.95 on a side and stands at y 0, so this one rests on its
                // top.
                Crate(b, {-0.05f, 0.95f, 0.3f}, 0.72f, 40);
            }};
}

Pieces PiecesOf(ObstacleKind kind, MeshBuilder& b) {
    switch (kind) {
        case ObstacleKind::Driftwood: return Driftwood(b);
        case ObstacleKind::Boulders: return Boulders(b);
        case ObstacleKind::Brambles: return Brambles(b);
        case ObstacleKind::Flotsam: break;
    }
    return Flotsam(b);
}

}  // namespace

MeshPtr ObstacleMesh(ObstacleKind kind, float whole) {
    // The share belongs in the name because it changes the shape.
    return SharedMesh(fmt::format("{}{}", EnumName(kind), whole), [=](MeshBuilder& b) {
        const Pieces pieces = PiecesOf(kind, b);
        // Each kind has five pieces, so 0.6 draws three and 1 draws them all; at 0 the lowest
        // still remains. A share well above 1 would index past the end of the list.
        const int left = std::max(1, RoundToInt(whole * pieces.size()));
        for (int i = 0; i < left; ++i) pieces[i]();
    });
}

MeshPtr PointerMesh() {
    return SharedMesh("ObstaclePointer", [](MeshBuilder& b) {
        // The outline's tip is its first point, at the origin, and the tilt turns about that
        // point, so the tip stays put.
        b.At({}, {35, 0, 0}, [&] {
            b.PaintGlow(kGold, 0.7f)
                .Extrude({},
                         {{0, 0},
                          {0.36f, 0.42f},
                          {0.15f, 0.42f},
                          {0.15f, 0.75f},
                          {-0.15f, 0.75f},
                          {-0.15f, 0.42f},
                          {-0.36f, 0.42f}},
                         0.14f);
        });
    });
}

}  // namespace tide::village
