/*
 * Builds the meshes of camps, breakable things and traps. Each public function gives SharedMesh a
 * name of its own and a function that draws the model from basic solids and the shared camp
 * pieces. Many parts are set to overlap or to stand a hundredth in front of a surface, so sizes
 * and offsets within one model depend on each other.
 */
#include "content/art/combat/fixture_models.h"

#include "content/art/combat/camp_parts.h"
#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"

namespace tide {
namespace {

using namespace palette;

constexpr float kSpikeSpacing = 0.5f;

// Visits nine places at -0.5, 0 and 0.5 along x and z. The plate's holes and the spikes both come
// from here, so they stay in line when the spacing changes.
void ForEachSpike(const std::function<void(Vec3)>& place) {
    for (int x = -1; x <= 1; ++x) {
        for (int z = -1; z <= 1; ++z) place(Vec3(x, 0, z) * kSpikeSpacing);
    }
}

void Brazier(MeshBuilder& b, Vec3 base) {
    b.Paint(kWoodDark).Cylinder(base, 0.07f, 1.0f, 4);
    b.Paint(kIronDark).Lathe(base, {{0.08f, 0.95f}, {0.24f, 1.2f}}, 6);
    b.PaintGlow(kFire).Cone(base + kUp * 1.2f, 0.19f, 0.42f, 5);
}

void WeaponRack(MeshBuilder& b) {
    b.Paint(kWoodDark).Mirrored([&] { b.Box({0.5f, 0.45f, 0}, {0.1f, 0.9f, 0.1f}); });
    b.Box({0, 0.8f, 0}, {1.15f, 0.1f, 0.1f});
    for (float x : {-0.28f, 0.0f, 0.28f}) {
        // The shafts lean from z = -0.3 on the ground to 0 at the top, passing just in front of
        // the crossbar. Each blade starts 0.05 below the shaft's end, so no gap shows.
        b.Paint(kWoodLight).Tube({x, 0, -0.3f}, {x, 1.2f, 0}, 0.035f, 0.035f, 4);
        b.Paint(kSteel).Tube({x, 1.15f, -0.01f}, {x, 1.5f, 0.07f}, 0.09f, 0, 4);
    }
}

void ArcheryTarget(MeshBuilder& b) {
    b.Paint(kWoodDark).Mirrored([&] { b.Beam({0.35f, 0, 0}, {0.1f, 0.9f, 0.25f}, {0.08f, 0.08f}); });
    // The target is built lying flat and then tilted as a whole. Its rings rise by 0.01 each above
    // the straw's top at 0.12, so that no two lie in the same plane.
    b.At({0, 0.75f, 0.12f}, {-65, 0, 0}, [&] {
        b.Paint(kThatch).Cylinder({}, 0.48f, 0.12f, 10);
        b.Paint(kDanger).Disc({0, 0.13f, 0}, 0.38f, 10);
        b.Paint(kCloth).Disc({0, 0.14f, 0}, 0.25f, 10);
        b.Paint(kDanger).Disc({0, 0.15f, 0}, 0.12f, 8);
    });
}

}  // namespace

MeshPtr PalisadeMesh() {
    return SharedMesh("Palisade", [](MeshBuilder& b) {
        constexpr int kStakes = 7;
        constexpr float kPitch = kPalisadeLength / kStakes;
        for (int i = 0; i < kStakes; ++i) {
            // Integer division makes the middle stake number 3, so positions run from -3 to 3
            // pitches and the row is centred only for an odd count. A radius of 0.56 pitch makes
            // neighbours overlap and closes the wall.
            camp::Stake(b, {(i - kStakes / 2) * kPitch, 0, 0}, kPitch * 0.56f, b.Dice().Range(1.65f, 2.0f));
        }
        b.Paint(kWoodDark).Box({0, 0.4f, 0}, {kPalisadeLength, 0.16f, 0.54f});
        b.Paint(kEnemy).Box({0, 1.05f, 0}, {kPalisadeLength, 0.24f, 0.54f});
    });
}

MeshPtr LogMesh() {
    // Starting at -0.6 with a height of 1.2 puts the origin at the log's middle, so it turns about
    // its centre.
    return SharedMesh("DebrisLog", [](MeshBuilder& b) { camp::Stake(b, {0, -0.6f, 0}, 0.2f, 1.2f); });
}

MeshPtr PlankMesh() {
    return SharedMesh("DebrisPlank", [](MeshBuilder& b) { b.Paint(kWoodLight, 0.1f).Box({}, {0.26f, 0.08f, 0.9f}); });
}

MeshPtr RaiderTentMesh() {
    return SharedMesh("RaiderTent", [](MeshBuilder& b) {
        const Vec3 size{2.8f, 2.2f, 2.6f};
        camp::Tent(b, {}, size, kEnemy, kEnemyDark);
        // The emblem sits at -1.3 - 0.08 = -1.38, clear of the door's dark sheet, which ends at
        // -1.32.
        camp::SkullEmblem(b, {0, 1.62f, -size.z / 2 - 0.08f}, 0.55f);
        camp::Flag(b, {0, size.y, 0.9f}, 1.1f, kCharcoal);
        camp::Barrel(b, {1.3f, 0, -1.5f}, 0.28f, 0.65f, kWood);
        Brazier(b, {-1.25f, 0, -1.55f});
    });
}

MeshPtr StrongholdMesh() {
    return SharedMesh("Stronghold", [](MeshBuilder& b) {
        constexpr float kFront = -1.6f;
        b.Paint(kStoneDark, 0.07f).TaperedBox({}, {4.0f, 3.6f}, {3.7f, 3.3f}, 0.6f);
        for (int course = 0; course < 4; ++course) {
            b.Paint(kWood.Shade(course % 2 ? 0.85f : 1))
                .Box({0, 0.78f + 0.36f * course, 0}, {3.4f, 0.36f, 3.1f}, 0.08f);
        }
        b.Paint(kEnemy, 0.05f).TaperedBox({0, 2.04f, 0}, {4.1f, 3.6f}, {2.0f, 1.7f}, 0.7f);
        // The upper room spans 2.65 to 3.35, sinking into the roof below, which ends at 2.74, and
        // into the one above, which starts at 3.3. The overlaps hide the seams.
        b.Paint(kWoodDark).Box({0, 3.0f, 0}, {1.7f, 0.7f, 1.45f});
        b.PaintGlow(kLamp).Mirrored([&] { b.Box({0.4f, 2.98f, -0.72f}, {0.3f, 0.26f, 0.05f}); });
        b.Paint(kEnemyDark, 0.05f).TaperedBox({0, 3.3f, 0}, {2.2f, 1.9f}, {0.2f, 0.2f}, 0.8f);
        camp::Flag(b, {0, 4.0f, 0}, 1.0f, kCharcoal);
        // The gate reaches z = -1.85, just past the stone base's foot at -1.8, so the base does
        // not cover it.
        b.Paint(kCharcoal).Box({0, 0.75f, kFront - 0.1f}, {1.1f, 1.5f, 0.3f});
        camp::SkullEmblem(b, {0, 1.85f, kFront - 0.32f}, 0.95f);
        // Mirroring doubles what is drawn here: two stakes become four corner posts, and the tusk
        // and the brazier become pairs beside the gate.
        b.Mirrored([&] {
            camp::Stake(b, {1.85f, 0, kFront}, 0.26f, 2.7f);
            camp::Stake(b, {1.85f, 0, -kFront}, 0.26f, 2.7f);
            b.Paint(kBone).Hose(
                {{0.62f, 0, kFront - 0.3f}, {0.85f, 0.8f, kFront - 0.4f}, {0.55f, 1.5f, kFront - 0.35f}}, 0.15f, 0.03f);
            Brazier(b, {1.3f, 0, kFront - 0.55f});
        });
    });
}

MeshPtr ArmyPostMesh() {
    return SharedMesh("ArmyPost", [](MeshBuilder& b) {
        const Vec3 size{2.7f, 2.3f, 2.4f};
        camp::Tent(b, {}, size, kFriend, kCloth);
        b.At({0, 1.72f, -size.z / 2 - 0.08f}, [&] {
            const std::vector<Vec2> shield = {
                {-0.24f, 0.24f}, {0.24f, 0.24f}, {0.24f, -0.06f}, {0, -0.3f}, {-0.24f, -0.06f}};
            b.Paint(kGold).Extrude({}, shield, 0.08f);
        });
        camp::Flag(b, {0, size.y, 0.8f}, 1.1f, kFriend);
        // Rack and target stand on either side of the tent, turned in opposite directions.
        b.At({-1.75f, 0, -0.9f}, {0, -25, 0}, [&] { WeaponRack(b); });
        b.At({1.8f, 0, -0.9f}, {0, 20, 0}, [&] { ArcheryTarget(b); });
        camp::Barrel(b, {1.7f, 0, 0.4f}, 0.3f, 0.7f, kWood);
    });
}

MeshPtr LootCrateMesh() {
    return SharedMesh("LootCrate", [](MeshBuilder& b) {
        constexpr float kHalf = 0.47f;
        b.Paint(kWoodLight, 0.05f).Box({0, 0.5f, 0}, Vec3(0.92f));
        // One turn draws a corner post, the two rails and brace of one side, and one gold corner,
        // so four turns complete the crate. The trim is centred at 0.47 while the body's sides lie
        // at 0.46, so it stands out from them.
        b.Around(4, [&](int) {
            b.Paint(kWood).Box({kHalf, 0.5f, kHalf}, {0.15f, 1, 0.15f});
            b.Box({0, 0.93f, kHalf}, {0.9f, 0.14f, 0.13f}).Box({0, 0.07f, kHalf}, {0.9f, 0.14f, 0.13f});
            b.At({0, 0.5f, kHalf}, {0, 0, 45}, [&] { b.Box({}, {1.1f, 0.14f, 0.07f}); });
            b.Paint(kGold).Box({kHalf, 0.93f, kHalf}, Vec3(0.21f));
        });
        // The emblem is drawn upright, so a quarter turn about x lays it flat on the lid, whose
        // top is at 0.5 + 0.46 = 0.96.
        b.At({0, 0.96f, 0}, {90, 0, 0}, [&] {
            b.Paint(kEnemy).Box({}, {0.82f, 0.82f, 0.02f});
            camp::SkullEmblem(b, {}, 0.66f);
        });
    });
}

MeshPtr BarrelMesh() {
    return SharedMesh("BreakableBarrel", [](MeshBuilder& b) { camp::Barrel(b, {}, 0.48f, 1.15f, kWood); });
}

MeshPtr BrokenBarrelMesh() {
    return SharedMesh("BrokenBarrel", [](MeshBuilder& b) {
        b.Paint(kIronDark).Torus({0, 0.08f, 0}, 0.42f, 0.05f, 6);
        b.Around(6, [&](int) {
            // The staves fan outward from the fallen hoop, and the random height of their outer
            // ends keeps the wreck from looking regular.
            b.Paint(kWood, 0.1f).Beam({0, 0.05f, 0.3f}, {0.15f, b.Dice().Range(0.05f, 0.4f), 0.9f}, {0.22f, 0.06f});
        });
    });
}

MeshPtr UrnMesh() {
    return SharedMesh("Urn", [](MeshBuilder& b) {
        b.Paint(kBrick, 0.04f).Lathe({}, {{0.24f, 0}, {0.46f, 0.45f}, {0.46f, 0.68f}, {0.2f, 0.95f}, {0.3f, 1.12f}}, 8);
        // The band lies within the urn's widest stretch, from 0.45 to 0.68, and its radius of
        // 0.475 just clears the 0.46 there.
        b.Paint(kPlaster).Cylinder({0, 0.5f, 0}, 0.475f, 0.13f, 8);
        // A dark disc just above the lip passes for the opening, so no inside has to be modelled.
        b.Paint(kCharcoal).Disc({0, 1.13f, 0}, 0.21f, 8);
        b.Paint(kBrick).Mirrored([&] {
            b.Hose({{0.42f, 0.7f, 0}, {0.52f, 0.98f, 0}, {0.24f, 1.02f, 0}}, 0.05f, 0.05f, 4);
        });
    });
}

MeshPtr UrnShardsMesh() {
    return SharedMesh("UrnShards", [](MeshBuilder& b) {
        // The stump keeps the whole urn's foot radius of 0.24, so it stands on the same footprint.
        b.Paint(kBrick, 0.05f).Lathe({}, {{0.24f, 0}, {0.36f, 0.22f}}, 6);
        b.Around(5, [&](int) { b.Lump({0, 0.05f, b.Dice().Range(0.45f, 0.75f)}, {0.18f, 0.06f, 0.13f}, 0.3f, 0); });
    });
}

MeshPtr EggSacMesh() {
    return SharedMesh("EggSac", [](MeshBuilder& b) {
        b.Paint(kBone, 0.06f).Lump({0, 0.55f, 0}, {0.42f, 0.6f, 0.42f}, 0.08f);
        b.Around(4, [&](int) {
            b.PaintGlow(kLeafLight, 0.5f).Lump({0, 0.2f, 0.44f}, {0.2f, 0.25f, 0.2f}, 0.05f, 0);
            // Threads run from the sac's upper side down to the ground between the glowing lumps.
            b.Paint(kCloth).Tube({0.15f, 0.85f, 0.15f}, {0.65f, 0, 0.65f}, 0.05f, 0.02f, 3);
        });
    });
}

MeshPtr BurstEggSacMesh() {
    return SharedMesh("BurstEggSac", [](MeshBuilder& b) {
        b.PaintGlow(kLeafLight, 0.5f).Lump({}, {0.7f, 0.06f, 0.7f}, 0.25f);
        b.Around(5, [&](int) { b.Paint(kBone).Tube({0, 0, 0.2f}, {0, 0.35f, 0.5f}, 0.16f, 0, 3); });
    });
}

MeshPtr SpikePlateMesh() {
    return SharedMesh("SpikePlate", [](MeshBuilder& b) {
        b.Paint(kIron).Box({0, 0.03f, 0}, {1.7f, 0.1f, 1.7f});
        b.Around(4, [&](int) {
            b.Paint(kWood, 0.05f).Box({0, 0.06f, 0.88f}, {1.6f, 0.18f, 0.24f});
            b.Paint(kDanger).TaperedBox({0.88f, 0, 0.88f}, Vec2(0.38f), Vec2(0.26f), 0.24f);
        });
        b.Paint(kCharcoal);
        // The holes are only dark discs, 0.01 above the plate's top at 0.08.
        ForEachSpike([&](Vec3 hole) { b.Disc(hole + kUp * 0.09f, 0.16f, 6); });
    });
}

MeshPtr SpikesMesh() {
    return SharedMesh("Spikes", [](MeshBuilder& b) {
        b.Paint(kSteel);
        // The cones start at -0.55 and are 0.85 high, so their tips stand at 0.3 in the mesh's own
        // space. They must sink by at least 0.21 to be level with the holes at 0.09.
        ForEachSpike([&](Vec3 hole) { b.Cone(hole - kUp * 0.55f, 0.16f, 0.85f, 5); });
    });
}

MeshPtr SnarePanMesh() {
    return SharedMesh("SnarePan", [](MeshBuilder& b) {
        b.Paint(kIronDark).Box({0, 0.04f, 0}, {0.16f, 0.08f, 1.4f});
        b.Paint(kDanger).Cylinder({}, 0.24f, 0.11f, 8);
    });
}

MeshPtr SnareJawMesh() {
    return SharedMesh("SnareJaw", [](MeshBuilder& b) {
        constexpr int kTeeth = 5;
        constexpr float kRadius = 0.6f;
        std::vector<Vec3> rim;
        // Five teeth give six steps of 30 degrees and seven points on a half ring. Both ends lie
        // on the z axis, so turning the mesh about that axis swings the jaw and leaves its ends in
        // place.
        for (int i = 0; i <= kTeeth + 1; ++i) {
            const float angle = kPi * static_cast<float>(i) / (kTeeth + 1);
            rim.push_back({std::sin(angle) * kRadius, 0, std::cos(angle) * kRadius});
        }
        b.Paint(kIron).Hose(rim, 0.06f, 0.06f, 4);
        // The first and last points carry no tooth, as they are the ends of the jaw.
        for (int i = 1; i <= kTeeth; ++i) b.Paint(kSteel).Cone(rim[i], 0.1f, 0.28f, 4);
    });
}

}  // namespace tide
