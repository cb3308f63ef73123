/*
 * Builds the meshes for defence towers, raider turret stands, the weapons that go on them and the
 * wreck. Weapons and supports are separate meshes that meet at a pivot height, TowerDeck(band) for
 * towers and kTurretDeck for raider stands. A weapon's base hangs a fixed distance below its
 * pivot, and the supports place their floors by that same distance, so a change to one side has to
 * be matched on the other.
 */
#include "content/art/combat/turret_models.h"

#include <fmt/format.h>

#include "content/art/combat/camp_parts.h"
#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"

namespace tide {
namespace {

using namespace palette;

// `top` is the middle of the upper edge. The sides end at three quarters of `length` and the
// centre runs on to a point; the gold square is turned 45 degrees into a diamond.
void Banner(MeshBuilder& b, Vec3 top, float width, float length) {
    const float half = width / 2;
    b.Paint(kFriend).Extrude(
        top, {{-half, 0}, {half, 0}, {half, -length * 0.75f}, {0, -length}, {-half, -length * 0.75f}}, 0.06f);
    b.Paint(kGold).At(top - kUp * length * 0.42f, {0, 0, 45}, [&] {
        b.Box({}, {width * 0.36f, width * 0.36f, 0.09f});
    });
}

void TimberTower(MeshBuilder& b) {
    // The ballista and the twin cannon both have their base 0.45 below the pivot, so the floor
    // lies that far under TowerDeck: 2.6 - 0.45 = 2.15 here. The other two towers subtract the
    // same amount.
    const float deck = TowerDeck(0) - 0.45f;
    b.Around(4, [&](int) {
        b.Paint(kStone, 0.06f).Lump({0.82f, 0.08f, 0.82f}, {0.3f, 0.2f, 0.3f}, 0.12f, 0);
        b.Paint(kWood, 0.05f).Beam({0.82f, 0, 0.82f}, {0.64f, deck, 0.64f}, {0.22f, 0.22f});
        // Mirroring one slanting beam gives the crossed pair on this side, and the enclosing
        // Around repeats it on all four.
        b.Paint(kWoodDark).Mirrored([&] {
            b.Beam({0.78f, 0.3f, 0.8f}, {-0.66f, deck - 0.25f, 0.68f}, {0.12f, 0.07f});
        });
        b.Paint(kWood).Box({0.9f, deck + 0.24f, 0.9f}, {0.16f, 0.5f, 0.16f});
        b.Paint(kFriend).Box({0, deck + 0.24f, 0.9f}, {1.66f, 0.2f, 0.07f});
    });
    for (int plank = -2; plank <= 2; ++plank) {
        // Planks are 0.37 wide at a spacing of 0.39, leaving gaps of 0.02. For plank -1 the
        // remainder is -1, which still counts as true, so the two shades alternate across zero.
        b.Paint(kWoodLight.Shade(plank % 2 ? 0.92f : 1)).Box({plank * 0.39f, deck, 0}, {0.37f, 0.14f, 1.95f});
    }
    Banner(b, {0, deck + 0.1f, -0.98f}, 0.6f, 0.95f);
}

void StoneTower(MeshBuilder& b) {
    const float deck = TowerDeck(1) - 0.45f;
    b.Paint(kStoneDark, 0.06f).Lathe({}, {{1.18f, 0}, {1.08f, 0.4f}}, 8);
    // Profile points are radius, then height. The upper two follow the deck, so a higher deck
    // stretches only the stretch of wall above 1.1.
    b.Paint(kStone, 0.08f).Lathe({}, {{1.02f, 0.4f}, {0.94f, 1.1f}, {0.88f, deck - 0.55f}, {1.15f, deck - 0.22f}}, 8);
    b.Paint(kFriend).Cylinder({0, deck - 0.22f, 0}, 1.17f, 0.2f, 8);
    b.Paint(kWoodLight).Disc({0, deck, 0}, 1.0f, 8);
    b.Paint(kStoneLight, 0.04f);
    camp::Battlements(b, {0, deck - 0.02f, 0}, 1.0f, 8);
    b.Paint(kWoodDark).Extrude({0, 0, -1.04f}, {{-0.3f, 0}, {-0.3f, 0.7f}, {0, 0.95f}, {0.3f, 0.7f}, {0.3f, 0}}, 0.3f);
    Banner(b, {0, deck - 0.2f, -1.14f}, 0.55f, 0.9f);
}

void Keep(MeshBuilder& b) {
    const float deck = TowerDeck(2) - 0.45f;
    b.Paint(kStoneDark, 0.05f).TaperedBox({}, {2.3f, 2.3f}, {2.0f, 2.0f}, 0.5f);
    // Starts on top of the 0.5 base and ends at deck - 0.25, the middle of the gold band. The slab
    // above is centred at deck - 0.1 and 0.2 thick, so its top is exactly the deck.
    b.Paint(kStoneLight, 0.05f).TaperedBox({0, 0.5f, 0}, {1.85f, 1.85f}, {1.7f, 1.7f}, deck - 0.75f);
    b.Paint(kGold).Box({0, deck - 0.25f, 0}, {2.05f, 0.12f, 2.05f});
    b.Paint(kStone).Box({0, deck - 0.1f, 0}, {2.1f, 0.2f, 2.1f});
    b.Around(4, [&](int) {
        b.Paint(kStoneLight, 0.05f)
            .Lathe({0.92f, 0, 0.92f}, {{0.36f, 0}, {0.26f, deck - 0.5f}, {0.34f, deck + 0.1f}}, 6);
        b.Paint(kFriend, 0.04f).Cone({0.92f, deck + 0.1f, 0.92f}, 0.42f, 0.5f, 6);
        b.Paint(kGold).Cone({0.92f, deck + 0.52f, 0.92f}, 0.08f, 0.22f, 4);
        b.Paint(kStoneLight).Box({0, deck + 0.1f, 0.95f}, {0.5f, 0.24f, 0.2f});
    });
    b.Paint(kWoodDark).Extrude({0, 0, -1.02f}, {{-0.32f, 0}, {-0.32f, 0.8f}, {0, 1.05f}, {0.32f, 0.8f}, {0.32f, 0}},
                               0.3f);
    Banner(b, {0, deck - 0.3f, -0.98f}, 0.7f, 1.1f);
}

}  // namespace

MeshPtr BallistaMesh(Color trim) {
    // The trim is part of the name because the mesh depends on it: each colour needs a mesh of its
    // own.
    return SharedMesh(fmt::format("Ballista {} {} {}", trim.r, trim.g, trim.b), [trim](MeshBuilder& b) {
        const Vec3 limbTip{0.95f, 0.12f, 0.18f}, nock{0, 0.14f, -0.5f};
        b.Paint(kIronDark).Lathe({0, -0.45f, 0}, {{0.36f, 0}, {0.18f, 0.16f}, {0.16f, 0.42f}}, 6);
        b.Paint(kWoodDark).Box({0, 0.02f, 0}, {0.28f, 0.2f, 1.5f}, 0.04f);
        b.Paint(trim).Box({0, 0.02f, 0.58f}, {0.5f, 0.3f, 0.24f}, 0.05f);
        b.Mirrored([&] {
            b.Paint(trim).Hose({{0.2f, 0.08f, 0.6f}, {0.6f, 0.1f, 0.5f}, limbTip}, 0.11f, 0.06f, 4);
            b.Paint(kSteel).Lump(limbTip, Vec3(0.1f), 0, 0);
            // The nock lies on x = 0, so this string and its mirror image meet there in a V, as if
            // drawn.
            b.Paint(kCloth).Tube(limbTip, nock, 0.025f, 0.025f, 3);
            b.Paint(kIron).Tube({0.12f, 0, -0.6f}, {0.26f, 0, -0.6f}, 0.17f, 0.17f, 6);
        });
    });
}

MeshPtr BallistaBoltMesh() {
    return SharedMesh("BallistaBolt", [](MeshBuilder& b) {
        b.Paint(kWoodLight).Tube({0, 0, -0.6f}, {0, 0, 0.35f}, 0.055f, 0.055f, 4);
        b.Paint(kSteel).Tube({0, 0, 0.3f}, {0, 0, 0.68f}, 0.15f, 0, 4);
        b.Paint(kCloth).Mirrored([&] { b.Sheet({{0, 0, -0.25f}, {0.2f, 0.04f, -0.62f}, {0, 0, -0.55f}}); });
    });
}

MeshPtr MortarMesh() {
    return SharedMesh("Mortar", [](MeshBuilder& b) {
        b.Paint(kWoodDark).Cylinder({0, -0.6f, 0}, 0.6f, 0.16f, 8);
        b.Paint(kEnemy).Mirrored([&] { b.TaperedBox({0.44f, -0.45f, 0}, {0.14f, 0.9f}, {0.14f, 0.3f}, 0.6f); });
        // The barrel is modelled upright along y and then tipped 50 degrees toward +z, which
        // leaves it aiming 40 degrees above the horizontal.
        b.At({}, {50, 0, 0}, [&] {
            b.Paint(kIronDark).Lathe({}, {{0.16f, -0.48f}, {0.4f, -0.25f}, {0.38f, 0.2f}, {0.32f, 0.6f}}, 8);
            b.Paint(kCopper).Cylinder({0, 0.55f, 0}, 0.41f, 0.18f, 8).Cylinder({0, 0.05f, 0}, 0.42f, 0.1f, 8);
            b.Paint(kBlack).Disc({0, 0.74f, 0}, 0.28f, 8);
        });
    });
}

MeshPtr TwinCannonMesh() {
    return SharedMesh("TwinCannon", [](MeshBuilder& b) {
        b.Paint(kIronDark).Cylinder({0, -0.45f, 0}, 0.5f, 0.25f, 8);
        b.Paint(kFriend).Box({0, 0.08f, -0.1f}, {0.95f, 0.6f, 0.85f}, 0.16f);
        b.Paint(kGold).Cone({0, 0.38f, -0.1f}, 0.2f, 0.2f, 6);
        b.Mirrored([&] {
            b.Paint(kIronDark).Tube({0.22f, 0.14f, 0.2f}, {0.22f, 0.14f, 0.95f}, 0.16f, 0.13f, 6);
            b.Paint(kGold).Tube({0.22f, 0.14f, 0.88f}, {0.22f, 0.14f, 1.04f}, 0.18f, 0.18f, 6);
        });
    });
}

MeshPtr TurretStandMesh() {
    return SharedMesh("TurretStand", [](MeshBuilder& b) {
        b.Paint(kWood, 0.08f).Lathe({}, {{0.85f, 0}, {0.72f, 0.5f}}, 8);
        b.Paint(kEnemyDark).Cylinder({0, 0.5f, 0}, 0.82f, 0.14f, 8);
        // Equal to kTurretDeck less the 0.45 that a weapon's base hangs below its pivot: 1.1 -
        // 0.45 = 0.65. The mortar's base hangs 0.6 down instead, which matches the 0.5 top of
        // MortarPitMesh.
        b.Paint(kWoodLight).Disc({0, 0.65f, 0}, 0.68f, 8);
        b.Around(8, [&](int) { b.Paint(kWoodLight, 0.06f).Tube({0, 0.05f, 0.7f}, {0, 0.55f, 1.2f}, 0.13f, 0, 4); });
    });
}

MeshPtr MortarPitMesh() {
    return SharedMesh("MortarPit", [](MeshBuilder& b) {
        b.Paint(kStoneDark, 0.05f).Lathe({}, {{0.85f, 0}, {0.75f, 0.5f}}, 8);
        b.Around(7, [&](int) { b.Paint(kRope, 0.06f).Lump({0, 0.16f, 0.88f}, {0.44f, 0.2f, 0.24f}, 0.05f, 0); });
        // Seven lumps stand about 51 degrees apart, so a turn of 25 sets the upper course over the
        // joints of the lower one.
        b.At({}, {0, 25, 0}, [&] {
            b.Around(7, [&](int) {
                b.Paint(kDriftwood, 0.06f).Lump({0, 0.42f, 0.82f}, {0.4f, 0.18f, 0.22f}, 0.05f, 0);
            });
        });
    });
}

MeshPtr WreckMesh() {
    return SharedMesh("Wreck", [](MeshBuilder& b) {
        b.Paint(kCharcoal.Shade(1.4f), 0.1f).Lump({}, {0.95f, 0.14f, 0.95f}, 0.2f);
        b.Around(5, [&](int index) {
            const float lift = b.Dice().Range(0.15f, 0.7f);
            b.Paint(index % 2 ? kWoodDark : kCharcoal).Beam({0.2f, 0.1f, 0.9f}, {-0.25f, lift, 0.05f}, {0.2f, 0.14f});
            b.PaintGlow(kFire).Lump({0.3f, 0.14f, 0.35f}, Vec3(0.08f), 0.2f, 0);
        });
    });
}

// Any band other than 0 or 1 gives the keep, whose height is built from TowerDeck(2). Pass the
// same band here and to TowerDeck, or the weapon will not sit on the floor.
MeshPtr TowerMesh(int band) {
    return SharedMesh(fmt::format("Tower {}", band), band == 0 ? TimberTower : band == 1 ? StoneTower : Keep);
}

float TowerDeck(int band) {
    return 2.6f + 0.3f * static_cast<float>(band);
}

}  // namespace tide
