/*
 * Builds shore scenery as procedural meshes. A prop function hands SharedMesh a name and a build
 * callback, then pairs the resulting mesh with a walking radius. SailShelter alone gives one here,
 * so the other props stay at 0 and stop nobody. The names identify the shared meshes, so a new one
 * must differ from those used in the other scenery sources. TidePool also places the Starfish mesh
 * from the nature source inside its own.
 */
#include <utility>

#include "content/art/terrain/scenery.h"
#include "engine/render/mesh_builder.h"

namespace tide::scenery {

using namespace palette;

Prop SailShelter() {
    const auto build = [](MeshBuilder& b) {
        constexpr int kCloths = 5;
        constexpr float kRidge = 1.35f, kHalfWidth = 1, kDepth = 1.7f;
        b.Paint(kThatch, 0.04f).Box({0, 0.03f, -0.35f}, {1, 0.06f, 2});
        b.Paint(kDriftwood).Tube({0, kRidge, -1.15f}, {0, kRidge, 1.1f}, 0.06f, 0.06f, 4);
        b.Mirrored([&] {
            b.Paint(kWoodDark).Tube({kHalfWidth, 0, -0.9f}, {-0.2f, kRidge + 0.3f, -0.9f}, 0.06f, 0.05f, 4);
            for (int cloth = 0; cloth < kCloths; ++cloth) {
                // A strip is 1.7 / 5 = 0.34 deep: strip 0 runs from -0.85 to -0.51 and strip 4
                // ends at 0.85. Without the cast, the integer division would give 0 for all five
                // and stack them in one place.
                const float front = kDepth * (static_cast<float>(cloth) / kCloths - 0.5f),
                            back = front + kDepth / kCloths;
                // A straight cloth would be about 0.78 high at x = 0.42; placing `sag` at 0.6
                // makes it hang inward between ridge and ground.
                const Vec3 top = kUp * kRidge, sag{0.42f, 0.6f, 0}, hem = kRight * kHalfWidth;
                b.Paint(cloth % 2 ? kFriend : kCloth);
                for (const auto& [from, to] : {std::pair(top, sag), std::pair(sag, hem)}) {
                    b.Sheet(
                        {from + kForward * front, from + kForward * back, to + kForward * back, to + kForward * front});
                }
            }
        });
    };
    return {SharedMesh("SailShelter", build), 0.8f};
}

Prop TidePool() {
    const auto build = [](MeshBuilder& b) {
        // The stretch leaves y at 1, so the flat discs keep their height steps of 0.01 and don't
        // flicker through one another.
        b.At({}, {}, {1.25f, 1, 0.9f}, [&] {
            b.Paint(kSandWet).Disc({0, 0.01f, 0}, 1.2f, 9);
            b.Paint(kFoam).Disc({0, 0.02f, 0}, 0.98f, 9);
            b.Paint(kShallows).Disc({0, 0.03f, 0}, 0.9f, 9);
            b.Paint(Lerp(kShallows, kDeepSea, 0.3f)).Disc({0.1f, 0.04f, 0.1f}, 0.5f, 7);
        });
        b.Paint(kStone, 0.08f).Lump({-0.9f, 0.08f, 0.6f}, {0.42f, 0.3f, 0.34f}, 0.2f, 0);
        b.Lump({-0.3f, 0.05f, 0.9f}, {0.28f, 0.18f, 0.24f}, 0.2f, 0);
        b.At({0.45f, 0.04f, -0.25f}, [&] { b.Append(*Starfish()); });
    };
    return {SharedMesh("TidePool", build)};
}

Prop Crab() {
    const auto build = [](MeshBuilder& b) {
        b.Paint(kRoof).Lump({0, 0.14f, 0}, {0.26f, 0.12f, 0.19f}, 0, 0).Mirrored([&] {
            b.Paint(kRoof).Tube({0.2f, 0.14f, 0.1f}, {0.3f, 0.2f, 0.42f}, 0.11f, 0, 3);
            for (const float z : {-0.2f, -0.02f}) b.Tube({0.15f, 0.14f, z / 2}, {0.46f, 0, z}, 0.05f, 0, 3);
            b.Paint(kInk).Cone({0.08f, 0.22f, 0.1f}, 0.04f, 0.12f, 3);
        });
    };
    return {SharedMesh("Crab", build)};
}

Prop LostAnchor() {
    const auto build = [](MeshBuilder& b) {
        b.Paint(kSandWet).Disc({0, 0.01f, 0}, 0.75f, 7);
        b.At({}, {32, 0, 18}, [&] {
            b.Paint(kIronDark).Beam({}, kUp * 1.4f, {0.15f, 0.15f});
            b.Hose({{-0.7f, 0.6f, 0}, {-0.45f, 0.15f, 0}, {0.45f, 0.15f, 0}, {0.7f, 0.6f, 0}}, 0.1f, 0.1f, 3);
            b.Paint(kRust).Box({0, 1.1f, 0}, {0.8f, 0.14f, 0.18f}).Mirrored([&] {
                b.Tube({0.66f, 0.5f, 0}, {0.8f, 0.9f, 0}, 0.2f, 0, 3);
            });
            // The ring reaches down to 1.55 - 0.17 = 1.38, just below the shank's end at 1.4, so
            // the two stay joined.
            b.At(kUp * 1.55f, {90, 0, 0}, [&] { b.Paint(kIronDark).Torus({}, 0.17f, 0.05f, 5); });
        });
    };
    return {SharedMesh("LostAnchor", build)};
}

MeshPtr SandRipples() {
    return SharedMesh("SandRipples", [](MeshBuilder& b) {
        b.Paint(Lerp(kSand, kSandWet, 0.35f));
        for (const Vec3& middle : {Vec3(0, 0.01f, 0), Vec3(0.6f, 0.01f, 0.5f)}) {
            b.At(middle, [&] {
                b.Mirrored([&] { b.Face({{0.8f, 0, 0}, {0, 0, 0.12f}, {0, 0, 0.34f}, {0.4f, 0, 0.26f}}); });
            });
        }
    });
}

}  // namespace tide::scenery
