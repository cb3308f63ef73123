/*
 * Builds the meshes of larches, apple trees, mines and the hiding bush. Each public mesh function
 * hands SharedMesh a name and a function that models it, and the name carries the stage, ore or
 * index that the shape depends on, so different shapes never share one. Apples and pieces of ore
 * are both placed by OnSurface, which needs the same centre and radii as the lump they sit on. The
 * mine functions take their colours from HostColor for the rock and OreColor for what is set in
 * it.
 */
#include "content/art/nature/node_models.h"

#include <array>

#include <fmt/format.h>

#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"
#include "engine/storage/enum_names.h"

namespace tide {
namespace {

using namespace palette;

// The outline holds pairs of radius and height. The height must stay above 0.2, where the flare of
// the roots ends, or the outline would fold back on itself.
void Trunk(MeshBuilder& b, float height) {
    b.Paint(kWood, 0.06f).Lathe({}, {{0.44f, 0}, {0.3f, 0.2f}, {0.26f, height}}, 6);
}

void Stump(MeshBuilder& b) {
    constexpr float kHeight = 0.42f;
    Trunk(b, kHeight);
    // The two rings lie 0.01 and 0.02 above the cut, so that no two surfaces share a plane and
    // flicker.
    b.Paint(kWoodLight.Shade(1.1f)).Disc({0, kHeight + 0.01f, 0}, 0.22f, 6);
    b.Paint(kWoodLight.Shade(0.9f)).Disc({0, kHeight + 0.02f, 0}, 0.1f, 6);
    // A shoot, to promise that it grows back.
    b.Paint(kLeafLight).Tube({0.25f, 0.2f, -0.15f}, {0.5f, 0.62f, -0.28f}, 0.11f, 0, 4);
}

void Larch(MeshBuilder& b, int tiers) {
    constexpr float kBareTrunk = 0.75f, kTierRise = 0.55f, kTierHeight = 1.0f;
    // The trunk runs 0.2 up into the lowest tier, so no gap shows beneath the boughs.
    Trunk(b, kBareTrunk + 0.2f);
    b.Sway(0.35f, kBareTrunk, 3.5f);
    for (int tier = 0; tier < tiers; ++tier) {
        // Counting from the top keeps the uppermost tier the same at every stage. With four tiers
        // the lowest has a radius of 1.15; with one, the radius is 0.58.
        const int fromTop = tiers - 1 - tier;
        const float radius = 0.58f + 0.19f * fromTop;
        // Four tiers are the most that TreeMesh asks for, so the share runs from 0 to 1. The
        // divisor has to follow kTreeStages.
        const Color leaf = Lerp(kCopper, kRust, fromTop / 3.0f);
        b.At({0, kBareTrunk + kTierRise * tier, 0}, {0, 26.0f * fromTop, 0}, [&] {
            b.PaintFade(leaf.Shade(0.92f), 0, Lerp(leaf, kGold, 0.9f), kTierHeight, 0.05f);
            b.Lathe({}, {{radius * 0.8f, 0}, {radius, 0.14f}, {0, kTierHeight + 0.08f * fromTop}}, 7);
        });
    }
}

// AppleTreeMesh and ApplePosition share this crown, so the apples follow when it moves or grows.
constexpr Vec3 kCrownCenter{0, 2.25f, 0};
constexpr Vec3 kCrownRadii{1.2f, 0.95f, 1.1f};

struct Rock {
    Vec3 base;
    Vec3 radii;
};

// The order matters: MineRockMesh sets more ore in the last rock, and the index also seeds the
// dice and turns the ore.
constexpr std::array<Rock, kMineRocks> kRocks{{
    {{0.22f, 0, -0.62f}, {0.4f, 0.36f, 0.36f}},
    {{-0.62f, 0, -0.25f}, {0.46f, 0.48f, 0.44f}},
    {{0.66f, 0, 0.1f}, {0.48f, 0.56f, 0.48f}},
    {{-0.05f, 0, 0.28f}, {0.7f, 0.86f, 0.62f}},
}};

/// The rock that the ore is set in.
Color HostColor(ResourceType ore) {
    switch (ore) {
        case ResourceType::Iron: return kStoneDark;
        case ResourceType::Sulfur: return Lerp(kStone, kSoil, 0.55f);
        case ResourceType::Charcoal: return Lerp(kStone, kStoneDark, 0.5f);
        case ResourceType::Gold: return Lerp(kStoneDark, kSoil, 0.4f);
        default: return Lerp(kStone, kStoneLight, 0.4f);
    }
}

/// One piece of ore that points up from the origin, about a unit long.
void OrePiece(MeshBuilder& b, ResourceType ore) {
    const Color color = OreColor(ore);
    switch (ore) {
        case ResourceType::Sulfur:
            b.PaintGlow(color, 0.35f).Lathe({}, {{0.3f, -0.3f}, {0.38f, 0.7f}, {0, 1.25f}}, 4);
            break;
        case ResourceType::Gold: b.PaintGlow(color, 0.35f).Lump({}, Vec3(0.6f), 0.15f, 0); break;
        case ResourceType::Charcoal: b.Paint(color, 0.15f).Lump({}, {0.7f, 0.65f, 0.7f}, 0.25f, 0); break;
        default: b.Paint(color, 0.08f).TaperedBox({0, -0.3f, 0}, {0.95f, 0.85f}, {0.65f, 0.6f}, 0.8f); break;
    }
}

/// The point of a rock's surface that lies `tilt` degrees from its top, toward `heading`.
Vec3 OnSurface(Vec3 center, Vec3 radii, float tilt, float heading) {
    // A unit direction is stretched by the radii axis by axis, which always lands on the
    // ellipsoid. With a tilt of 90 and a heading of 0 the result is the centre plus radii.z along
    // z.
    return center + radii * (Euler(tilt, heading, 0) * kUp);
}

/// A long leaf that rises from the origin and arches forward.
void Frond(MeshBuilder& b, float height, float reach) {
    const float width = 0.24f * height;
    const Vec3 rib{0, height * 0.62f, reach * 0.3f};
    const Vec3 tip{0, height, reach};
    b.Mirrored([&] {
        // Only one half of the leaf is modelled. Both halves share the points along the middle, so
        // the mirrored one joins it without a seam.
        const Vec3 edge = rib + Vec3(width, 0.02f, -0.12f);
        b.Sheet({{}, rib, edge}).Sheet({rib, tip, edge});
    });
}

}  // namespace

MeshPtr TreeMesh(int stage) {
    // Stage 0 has four tiers, stage 3 has one, and stage 4 has none and becomes the stump.
    const int tiers = kTreeStages - 1 - stage;
    return SharedMesh(fmt::format("Larch{}", stage),
                      [tiers](MeshBuilder& b) { tiers > 0 ? Larch(b, tiers) : Stump(b); });
}

MeshPtr AppleTreeMesh() {
    return SharedMesh("AppleTree", [](MeshBuilder& b) {
        const Vec3 fork{0.06f, 1.0f, 0};
        // The trunk ends 0.1 above the fork, so the branches begin inside it.
        b.Paint(kWood, 0.06f).Lathe({}, {{0.42f, 0}, {0.26f, 0.22f}, {0.21f, fork.y + 0.1f}}, 6);
        b.Mirrored([&] { b.Tube(fork - Vec3(0, 0.15f, 0), {0.6f, 1.8f, 0}, 0.17f, 0.1f, 5); });
        b.PaintFade(kLeaf, 1.4f, kLeafLight, 3.0f, 0.05f);
        b.Lump(kCrownCenter, kCrownRadii, 0.07f, 2);
        b.Lump(kCrownCenter + Vec3(-0.85f, -0.25f, 0.3f), Vec3(0.68f), 0.1f);
        b.Lump(kCrownCenter + Vec3(0.85f, -0.1f, 0.35f), Vec3(0.72f), 0.1f);
    });
}

MeshPtr HangingAppleMesh() {
    return SharedMesh("HangingApple", [](MeshBuilder& b) {
        b.Paint(kApple, 0.04f).Sphere({}, {0.23f, 0.21f, 0.23f}, 6);
        b.Paint(kWoodDark).Tube({0, 0.15f, 0}, {0.03f, 0.34f, 0}, 0.035f, 0, 3);
    });
}

Vec3 ApplePosition(int index) {
    // Degrees from the top of the crown, and around it.
    constexpr std::array<Vec2, kApplesPerTree> kPlaces{{{96, 168}, {82, 226}, {72, 124}, {54, 186}, {24, 260}}};
    // The index must be 0 to 4, as nothing checks it. The headings lie around 180, which points to
    // -z. The factor 1.03 sets the apples slightly outside the crown; the first, at a tilt of 96,
    // hangs just below its widest part.
    return OnSurface(kCrownCenter, kCrownRadii * 1.03f, kPlaces[index].x, kPlaces[index].y);
}

Color OreColor(ResourceType ore) {
    switch (ore) {
        case ResourceType::Iron: return kCopper;
        case ResourceType::Sulfur: return kSulfur;
        case ResourceType::Charcoal: return kCharcoal;
        case ResourceType::Gold: return kGold;
        default: return kStoneLight;
    }
}

MeshPtr MineBedMesh(ResourceType ore) {
    return SharedMesh(fmt::format("{}MineBed", EnumName(ore)), [ore](MeshBuilder& b) {
        b.Paint(Lerp(HostColor(ore), kDirt, 0.45f), 0.05f).Lathe({}, {{1.2f, -0.02f}, {1.0f, 0.09f}}, 9);
        b.Around(5, [&](int index) {
            const float size = b.Dice().Range(0.13f, 0.2f);
            // Even pieces are host rock near the rim and odd ones are ore closer in, so three of
            // the five are plain rubble.
            b.Paint(index % 2 == 0 ? HostColor(ore) : OreColor(ore), 0.06f);
            b.Lump({0, 0.12f, index % 2 == 0 ? 0.95f : 0.4f}, Vec3(size), 0.2f, 0);
        });
    });
}

MeshPtr MineRockMesh(ResourceType ore, int index) {
    return SharedMesh(fmt::format("{}MineRock{}", EnumName(ore), index), [ore, index](MeshBuilder& b) {
        // The seed depends on the index and not on the ore, so the rocks of one mine differ from
        // each other.
        b.Dice() = RandomSource(index + 7);
        const Rock& rock = kRocks[index];
        // The centre is raised by 0.65 of the radius, so the rest is buried. The last rock reaches
        // from about -0.3 to 1.42.
        const Vec3 center = rock.base + kUp * rock.radii.y * 0.65f;
        const Color host = HostColor(ore);
        b.PaintFade(host.Shade(0.85f), 0, host.Shade(1.12f), center.y + rock.radii.y, 0.06f);
        b.Lump(center, rock.radii, 0.14f);
        if (ore == ResourceType::Stone) return;

        const int pieces = index == kMineRocks - 1 ? 4 : 2;
        for (int piece = 0; piece < pieces; ++piece) {
            // The first piece sits near the top and the others lower down, 120 degrees apart. On
            // the last rock those are at headings 330, 90 and 210.
            const float tilt = piece == 0 ? 14.0f : 58.0f;
            const float heading = 70.0f * index + 120.0f * piece;
            const Vec3 size(0.16f + 0.24f * rock.radii.x);
            // At 0.88 of the radii the piece starts inside the rock and looks embedded. The same
            // tilt and heading turn it to point outward.
            b.At(OnSurface(center, rock.radii * 0.88f, tilt, heading), {tilt, heading, 0}, size,
                 [&] { OrePiece(b, ore); });
        }
    });
}

MeshPtr HidingBushMesh() {
    return SharedMesh("HidingBush", [](MeshBuilder& b) {
        b.Paint(kLeafDark, 0.04f).Disc({0, 0.03f, 0}, 1.15f, 9);
        b.Around(7, [&](int) {
            b.PaintFade(kLeafDark, 0, kLeaf, 0.8f, 0.06f).Lump({0, 0.3f, 0.9f}, {0.52f, 0.5f, 0.44f}, 0.12f, 0);
        });
        b.Sway(0.5f, 0.3f, 1.6f).PaintFade(kLeafDark, 0.2f, kLeafLight, 1.5f, 0.06f);
        b.Around(9, [&](int) { b.At({0, 0, 0.7f}, [&] { Frond(b, b.Dice().Range(1.2f, 1.5f), 0.75f); }); });
        b.Around(5, [&](int) { b.At({0.1f, 0, 0.3f}, [&] { Frond(b, b.Dice().Range(1.4f, 1.7f), 0.45f); }); });
        // The sway is switched off again before the blossoms are added.
        b.Sway(0).Paint(kBlossom);
        b.Around(5, [&](int) { b.Lump({0.5f, 0.68f, -1.05f}, Vec3(0.17f), 0.1f, 0); });
    });
}

}  // namespace tide
