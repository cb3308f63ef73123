/*
 * Models what stands along the water: the harbor with its crane and lighthouse, bridges and their
 * bare piles, a wreck, and a staked building plot. Pile is the footing shared by harbor and
 * bridges, and both bridge meshes space their piles by the same rule so that one can take the
 * other's place. Lengths run along x except in the harbor, whose deck is turned to run along z.
 */
#include <fmt/core.h>

#include "content/art/combat/camp_parts.h"
#include "content/art/village/village_models.h"
#include "content/art/village/village_parts.h"

namespace tide::village {
namespace {

using namespace palette;

void Pile(MeshBuilder& b, Vec3 place, float top) {
    // The pile starts 1.5 below its place, deep enough to pass a water level one unit down, and
    // still ends at top.
    b.Paint(kWoodDark, 0.05f).Cylinder(place - kUp * 1.5f, 0.17f, top + 1.5f, 6);
    // The lift of 0.01 keeps the pale disc from coinciding with the pile's end.
    b.Paint(kWoodLight).Disc(place + kUp * (top + 0.01f), 0.14f, 6);
}

void Lighthouse(MeshBuilder& b) {
    constexpr float kBand = 0.65f;
    b.Paint(kStone, 0.06f).Lump(kUp * -0.6f, {1.3f, 0.85f, 1.3f});
    for (int band = 0; band < 4; ++band) {
        // Each band narrows by 0.08 over its height, the same step as between bands, so edges
        // meet: the first ends at 0.72, where the second begins. Change both numbers together.
        const float radius = 0.8f - 0.08f * band;
        b.Paint(band % 2 == 0 ? kCloth : kFriend).Lathe(kUp * (kBand * band), {{radius, 0}, {radius - 0.08f, kBand}});
    }
    b.Paint(kIronDark).Cylinder(kUp * (4 * kBand), 0.7f, 0.1f);
    b.PaintGlow(kLamp).Cylinder(kUp * (4 * kBand + 0.1f), 0.36f, 0.55f, 6);
    b.Paint(kRoof).Cone(kUp * (4 * kBand + 0.65f), 0.56f, 0.5f);
}

void Crane(MeshBuilder& b) {
    const Vec3 tip(1.7f, 2.5f, 0);
    Post(b, {}, 2.3f, kWood);
    // No paint is chosen here; the beams keep the wood colour that Post has just set.
    b.Beam({-0.4f, 2, 0}, tip, {0.16f, 0.16f}).Beam(kUp * 1.2f, {0.8f, 2.25f, 0}, {0.1f, 0.1f});
    b.Paint(kRope).Tube(tip, tip - kUp * 1.1f, 0.03f, 0.03f, 3);
    // The rope ends 1.1 below the tip. A crate 0.6 high with its base 1.7 below has its top at the
    // same height, so it hangs from the rope.
    Crate(b, tip - kUp * 1.7f, 0.6f, 25);
}

}  // namespace

MeshPtr HarborMesh() {
    return SharedMesh("Harbor", [](MeshBuilder& b) {
        constexpr float kLength = 6.4f, kWidth = 2.8f;
        // Deck lays its boards side by side along x, so a quarter turn makes them cross a pier
        // that runs along z, here from 0.6 to -5.8.
        b.At({0, 0.14f, 0.6f - kLength / 2}, {0, 90, 0}, [&] { Deck(b, {}, {kLength, kWidth}, 12, kDriftwood); });
        b.Mirrored([&] { b.Paint(kFriend).Box({kWidth / 2, 0.12f, 0.6f - kLength / 2}, {0.2f, 0.2f, kLength}); });
        b.Mirrored([&] {
            for (const float z : {0.3f, -2.6f, -5.5f}) Pile(b, {kWidth / 2, 0, z}, 0.6f);
        });
        b.At({1, 0.14f, -2}, [&] { Crane(b); });
        b.At({-2.4f, 0, -2.4f}, {}, Vec3(0.85f), [&] { Lighthouse(b); });
        Crate(b, {-0.8f, 0.14f, -0.3f}, 0.62f, 10);
        Crate(b, {-0.1f, 0.14f, -0.45f}, 0.45f, -20);
        camp::Barrel(b, {0.7f, 0.14f, -0.25f}, 0.3f, 0.7f, kWood);
        b.Paint(kDanger).Torus({0.5f, 0.22f, -4.6f}, 0.32f, 0.11f, 8);
        // The flag stands on top of the outermost pile, which shares its x and z and is 0.6 high.
        camp::Flag(b, {kWidth / 2, 0.6f, -5.5f}, 2, kFriend);
    });
}

MeshPtr BridgeMesh(float length) {
    return SharedMesh(fmt::format("Bridge{}", length), [length](MeshBuilder& b) {
        constexpr int kBays = 4;
        constexpr float kRail = 0.85f;
        // Board count follows length to keep their width about even: a length of 5 gives 9 boards.
        Deck(b, kUp * kBridgeDeckHeight, {length, kBridgeWidth}, RoundToInt(length * 1.8f));
        for (const float side : {-kBridgeWidth / 2, kBridgeWidth / 2}) {
            // Posts are centred on the origin and end 0.25 short of the bridge's ends: a length of
            // 4.5 puts them at -2, -1, 0, 1 and 2. The integer kBays / 2 needs an even count, or
            // the row would shift off centre.
            const auto post = [&](int index) { return Vec3((length - 0.5f) * (index - kBays / 2) / kBays, 0, side); };
            b.Paint(kWood).Box({0, -0.12f, side}, {length, 0.26f, 0.2f});
            for (int index = 0; index <= kBays; ++index) Pile(b, post(index), kRail + 0.15f);
            for (int bay = 0; bay < kBays; ++bay) {
                const Vec3 from = post(bay) + kUp * kRail, to = post(bay + 1) + kUp * kRail;
                // The middle point hangs 0.2 below the straight line, which gives the rope its
                // sag.
                b.Paint(kRope).Hose({from, Lerp(from, to, 0.5f) - kUp * 0.2f, to}, 0.055f, 0.055f, 4);
            }
        }
    });
}

MeshPtr BridgePilesMesh(float length) {
    return SharedMesh(fmt::format("BridgePiles{}", length), [length](MeshBuilder& b) {
        for (const float side : {-kBridgeWidth / 2, kBridgeWidth / 2}) {
            for (int index = -2; index <= 2; ++index) {
                // These are the x positions of the posts in BridgeMesh, so the piles line up with
                // the finished bridge; only their heights vary.
                Pile(b, {(length - 0.5f) * index / 4, 0, side}, b.Dice().Range(0.1f, 0.6f));
            }
        }
    });
}

MeshPtr WreckageMesh() {
    return SharedMesh("Wreckage", [](MeshBuilder& b) {
        const Vec3 stump(0.2f, 2.4f, 0.6f), top(3.6f, 0.9f, 3.4f);
        b.Paint(kCharcoal).Tube({0, 0.4f, 0.6f}, stump, 0.2f, 0.12f);
        b.Paint(kWoodDark).Tube(stump - kUp * 0.8f, top, 0.16f, 0.1f);
        // At 0.3 of its length the fallen mast's axis is 0.8 * 0.7 = 0.56 below the line from
        // stump to top. Dropping the sail's corner by only 0.4 leaves it 0.16 above the axis, just
        // clear of the wood.
        b.Paint(kCloth.Shade(0.8f))
            .Sheet({Lerp(stump, top, 0.3f) - kUp * 0.4f, top, {2.9f, 0.3f, 1.5f}, {1.9f, 0.9f, 1.2f}});
        for (const Vec3& place :
             {Vec3(-2.8f, 0, -2), Vec3(-3.2f, 0, 1.4f), Vec3(1.2f, 0, -4.8f), Vec3(-1.4f, 0, 4.6f)}) {
            // Half a turn covers every heading, as a plank looks the same from either end.
            b.At(place, {0, b.Dice().Range(0.0f, 180.0f), 0}, [&] { b.Paint(kWoodDark).Box({}, {1.3f, 0.14f, 0.3f}); });
        }
        b.At({-2.6f, -0.1f, -3.8f}, {70, 30, 0}, [&] { camp::Barrel(b, {}, 0.32f, 0.8f, kWood); });
    });
}

MeshPtr BuildingPlotMesh() {
    return SharedMesh("BuildingPlot", [](MeshBuilder& b) {
        const Vec3 corners[] = {{-1.6f, 0, -1.1f}, {1.6f, 0, -1.1f}, {1.6f, 0, 1.2f}, {-1.6f, 0, 1.2f}};
        for (int i = 0; i < 4; ++i) {
            camp::Stake(b, corners[i], 0.09f, 0.7f);
            // The corners are listed in order round the plot, and the remainder ties the last
            // stake back to the first, closing the rope.
            b.Paint(kCloth).Tube(corners[i] + kUp * 0.4f, corners[(i + 1) % 4] + kUp * 0.4f, 0.025f, 0.025f, 3);
        }
        Boards(b, {-0.6f, 0, -0.45f}, 1.3f, 2);
        b.Paint(kStone, 0.06f)
            .Lump({0.85f, 0.14f, -0.5f}, {0.3f, 0.22f, 0.26f}, 0.2f, 0)
            .Lump({1.15f, 0.1f, -0.2f}, Vec3(0.18f), 0.2f, 0);
    });
}

}  // namespace tide::village
