/*
 * Builds the meshes of the village machines. The workbench, sawmill and press come in three
 * levels, and a level's mesh holds just what that level adds, so a machine at level 2 needs the
 * meshes of levels 0, 1 and 2 together. Blade, sails, ram, flywheel, drill and hood are separate
 * meshes modelled around their own origins, so they can move apart from the body. Pivot constants
 * such as kSawBladePivot place the matching parts of the bodies; use them instead of copied
 * numbers when something has to line up.
 */
#include "content/art/combat/camp_parts.h"
#include "content/art/village/village_models.h"
#include "content/art/village/village_parts.h"

namespace tide::village {
namespace {

using namespace palette;

MeshPtr LevelMesh(const std::string& name, int level, std::initializer_list<void (*)(MeshBuilder&)> levels) {
    // The level is appended to the name, so PressMesh(1) is shared as "Press1" and built by
    // PressTank. It is also the index into the list, with no range check: it must be at least 0
    // and below the number of functions given.
    return SharedMesh(name + std::to_string(level), levels.begin()[level]);
}

void Hammer(MeshBuilder& b) {
    b.Paint(kWood).Box({0, 0, 0}, {0.07f, 0.55f, 0.07f});
    b.Paint(kIron).Box({0, 0.26f, 0}, {0.32f, 0.16f, 0.15f});
}

void HandSaw(MeshBuilder& b) {
    b.Paint(kSteel).Extrude({}, {{-0.13f, 0.2f}, {0.13f, 0.2f}, {0.13f, -0.42f}, {0.02f, -0.42f}}, 0.04f);
    b.Paint(kApple).Box({0, 0.27f, 0}, {0.28f, 0.16f, 0.08f});
}

void Workbench(MeshBuilder& b) {
    // Height of the table top; vice, plan and hammer are placed from it, so they follow if it
    // changes.
    constexpr float kTop = 0.95f;
    Deck(b, {0, 0.08f, 0}, {3.6f, 2.2f}, 7, kDriftwood);
    Table(b, {-0.2f, kTop, -0.35f}, {2.3f, 1.05f});
    Boards(b, {-0.2f, 0.1f, -0.55f}, 1.5f, 3);

    // Modelled around its fixed jaw. The jaws are centred 0.24 apart, which leaves an opening of
    // 0.1 between them, bridged by the screw.
    const auto vice = [&] {
        b.Paint(kFriend).Box({0, 0.12f, 0}, {0.34f, 0.26f, 0.16f}).Box({0, 0.12f, -0.24f}, {0.34f, 0.26f, 0.12f});
        b.Paint(kSteel)
            .Tube({0, 0.06f, 0}, {0, 0.06f, -0.44f}, 0.04f, 0.04f, 4)
            .Box({0, 0.06f, -0.44f}, {0.4f, 0.05f, 0.05f});
    };
    b.At({-1.05f, kTop, -0.68f}, vice);
    b.At({-0.2f, kTop + 0.02f, -0.35f}, {0, -10, 0}, [&] {
        b.Paint(kFriendDark).Box({}, {0.8f, 0.02f, 0.6f});
        b.Paint(kCloth).Box({0, 0.01f, 0.14f}, {0.56f, 0.02f, 0.05f}).Box({-0.1f, 0.01f, -0.08f}, {0.3f, 0.02f, 0.2f});
    });
    // Turned by 90 degrees to lie flat. The head is 0.15 thick, so raising its middle by 0.08
    // rests it on the table without sinking in.
    b.At({0.58f, kTop + 0.08f, -0.45f}, {90, 35, 0}, [&] { Hammer(b); });

    b.At({-0.2f, 0, 0.35f}, [&] {
        b.Mirrored([&] { Post(b, {1.05f, 0, 0.05f}, 2.15f); });
        b.Paint(kWood).Box({0, 1.58f, 0}, {2.1f, 0.9f, 0.08f});
        b.At({-0.65f, 1.6f, -0.08f}, [&] { HandSaw(b); });
        b.At({0, 1.55f, -0.1f}, [&] { Hammer(b); });
        b.At({0.62f, 1.6f, -0.08f}, {90, 0, 0}, [&] { b.Paint(kRope).Torus({}, 0.22f, 0.06f, 7); });
    });
    Crate(b, {1.38f, 0.08f, 0.65f}, 0.6f, 12);
}

void WorkbenchCanopy(MeshBuilder& b) {
    Awning(b, {-0.2f, 2.75f, 1}, {-0.2f, 2.4f, 0.05f}, 2.7f, kFriend, kCloth);
    // The posts stand 1.25 to either side of -0.2, the awning's middle, and so just inside its
    // width of 2.7. Their height matches its upper edge at 2.75.
    for (const float x : {-1.45f, 1.05f}) Post(b, {x, 0, 0.95f}, 2.75f);
    b.At({1.4f, 0.08f, -0.6f}, {0, -60, 0}, [&] { Anvil(b, {}); });
}

void WorkbenchForge(MeshBuilder& b) {
    b.At({1.5f, 0.08f, 0.6f}, [&] {
        b.Paint(kBrick, 0.05f)
            .Box(kUp * 0.5f, {0.95f, 1, 0.95f}, 0.06f)
            .TaperedBox(kUp, {0.9f, 0.9f}, {0.45f, 0.45f}, 0.55f);
        b.PaintGlow(kFire).Box({0, 0.66f, -0.46f}, {0.52f, 0.36f, 0.08f});
        // Starts at 1.5, slightly below the hood's top at 1.55, so that no gap shows between them.
        Chimney(b, kUp * 1.5f, 0.2f, 1.1f);
    });
    camp::Flag(b, {-1.65f, 0, 0.95f}, 3.4f, kGold);
}

void Sawmill(MeshBuilder& b) {
    b.At({0.6f, 0, 0.75f}, [&] {
        Walls(b, {}, {2.2f, 1.55f, 1.2f}, 0.6f, kPlaster);
        Roof(b, kUp * 1.5f, {2.6f, 0.7f, 1.6f}, kRoof);
        LitWindow(b, {0.5f, 1, -0.6f});
    });
    // The tower takes its x from the sails' pivot and the axle its height, so the separate sails
    // mesh fits when placed there. The tower's z of 0.7 is repeated in SawmillBoiler for the
    // ornament on the roof.
    b.At({kMillSailsPivot.x, 0, 0.7f}, [&] {
        b.Paint(kWood, 0.04f).TaperedBox({}, {1.25f, 1.25f}, {0.8f, 0.8f}, 2.75f);
        b.Paint(kRoof).TaperedBox(kUp * 2.75f, {1.15f, 1.15f}, {0.05f, 0.05f}, 0.6f);
        b.Paint(kWoodDark).Box({0, kMillSailsPivot.y, -0.4f}, {0.14f, 0.14f, 0.5f});
    });
    Table(b, {0, 0.78f, kSawBladePivot.z}, {3.6f, 0.9f}, kWood);
    // The dark slot in the table is 1.35 long to suit the blade, whose radius of 0.68 makes it
    // 1.36 across. Change the two together.
    b.Paint(kIronDark).Box({kSawBladePivot.x, 0.79f, kSawBladePivot.z}, {1.35f, 0.02f, 0.14f});
    Boards(b, {1.28f, 0.78f, kSawBladePivot.z}, 0.95f, 3);
    b.Paint(kSand).Cone({0.2f, 0, -1.05f}, 0.5f, 0.3f, 7);
}

void SawmillLogStore(MeshBuilder& b) {
    // Logs of radius 0.2 with their middles at 0.2 rest on the ground. The lower two are 0.37
    // apart, so they touch, and the third lies in the groove between them.
    for (const Vec3& end : {Vec3(-2.05f, 0.2f, 0), Vec3(-1.68f, 0.2f, 0), Vec3(-1.86f, 0.52f, 0)}) {
        Log(b, end - kForward * 0.25f, end + kForward * 1.2f, 0.2f);
    }
    camp::Flag(b, {1.7f, 1.9f, 0.75f}, 1.3f, kFriend);
}

void SawmillBoiler(MeshBuilder& b) {
    b.Paint(kCopper).Lathe({1.95f, 0, 0.15f}, {{0.34f, 0}, {0.38f, 0.2f}, {0.38f, 1}, {0.15f, 1.25f}});
    Chimney(b, {1.95f, 1.2f, 0.15f}, 0.13f, 1.1f);
    // Covers the point of the tower roof, which ends at 2.75 + 0.6 = 3.35.
    b.Paint(kGold).Lump({kMillSailsPivot.x, 3.45f, 0.7f}, Vec3(0.17f), 0, 0);
}

void Boiler(MeshBuilder& b, Vec3 base, Color metal) {
    b.Paint(metal).Lathe(base, {{0.5f, 0}, {0.58f, 0.25f}, {0.58f, 1.3f}, {0.42f, 1.62f}, {0.2f, 1.75f}});
    // The band is 0.03 wider than the boiler's body, enough to stand clear of it.
    b.Paint(kIronDark).Cylinder(base + kUp * 0.95f, 0.61f, 0.12f);
}

void Press(MeshBuilder& b) {
    // Bed, plate, columns and crossbeam all take their depth from the ram's pivot, so the ram
    // comes down between them.
    const float front = kPressRamPivot.z;
    b.Paint(kStone, 0.04f).Box({0, 0.1f, 0}, {3.6f, 0.2f, 2.5f}, 0.06f);
    b.Paint(kIronDark).Box({0, 0.5f, front}, {3.3f, 0.5f, 0.8f}, 0.08f);
    b.Paint(kSteel).Box({0, 0.78f, front}, {0.95f, 0.1f, 0.85f});
    b.Mirrored([&] {
        b.Paint(kFriendDark).TaperedBox({0.78f, 0.2f, front + 0.15f}, {0.42f, 0.9f}, {0.3f, 0.5f}, 2.3f);
        b.Paint(kGold).Box({0.78f, 2.5f, front - 0.2f}, Vec3(0.13f));
    });
    b.Paint(kFriend).Box({0, 2.5f, front + 0.12f}, {2, 0.42f, 0.66f}, 0.08f);
    b.Paint(kRust, 0.06f)
        .Lump({-1.35f, 0.9f, front}, Vec3(0.22f), 0.2f, 0)
        .Lump({-1.1f, 0.86f, front - 0.15f}, Vec3(0.16f), 0.2f, 0);
    b.Paint(kSteel).Box({1.3f, 0.8f, front}, {0.5f, 0.07f, 0.45f}).Box({1.34f, 0.88f, front}, {0.46f, 0.07f, 0.5f});

    Boiler(b, {kPressChimneyTop.x, 0.2f, kPressChimneyTop.z}, kCopper);
    // Begins one unit below kPressChimneyTop and is one unit high, so the constant marks its
    // actual top.
    Chimney(b, kPressChimneyTop - kUp, 0.17f, 1);
    b.Paint(kCopper.Shade(0.85f))
        .Hose({{-0.8f, 1.5f, 0.75f}, {-0.1f, 1.6f, 0.75f}, {0, 2.5f, 0.6f}, {0, 2.55f, -0.1f}}, 0.1f, 0.1f);
}

void PressTank(MeshBuilder& b) {
    Boiler(b, {1.2f, 0.2f, 0.75f}, kSteel);
    b.Paint(kSteel).Hose({{0.75f, 1.5f, 0.75f}, {0.1f, 1.6f, 0.75f}}, 0.09f, 0.09f);
}

void PressCrown(MeshBuilder& b) {
    // The cylinder starts at 2.7, just inside the crossbeam that ends at 2.71, and its own top at
    // 3.1 is where the cone begins.
    b.Paint(kGold).Cylinder({0, 2.7f, -0.45f}, 0.3f, 0.4f).Cone({0, 3.1f, -0.45f}, 0.36f, 0.22f);
    camp::Flag(b, {1.2f, 1.9f, 0.75f}, 1.5f, kGold);
}

void Derrick(MeshBuilder& b) {
    constexpr float kHeight = 2.6f;
    b.Paint(kSoil, 0.06f).Lathe({}, {{1.25f, 0}, {0.85f, 0.3f}, {0.5f, 0.3f}}, 9);
    b.Paint(kCharcoal).Disc(kUp * 0.31f, 0.5f, 9);
    b.Around(4, [&](int) {
        // The leg leans inward, from 0.9 at the ground to 0.35 at the top. At the brace's height
        // of 1.55 it has come in to about 0.57, so a brace at 0.58 with a half length of 0.6
        // reaches the legs on both sides.
        b.Paint(kWood).Beam({0.9f, 0, 0.9f}, {0.35f, kHeight, 0.35f}, {0.18f, 0.18f});
        b.Paint(kWoodDark).Box({0, 1.55f, 0.58f}, {1.2f, 0.12f, 0.1f});
        b.Paint(kRust, 0.08f).Lump({0.25f, 0.22f, 0.95f}, Vec3(0.2f), 0.25f, 0);
    });
    b.Paint(kWoodLight).Box(kUp * kHeight, {1.1f, 0.14f, 1.1f});
    b.Paint(kFriend).Box({0, kHeight + 0.3f, 0.1f}, {0.7f, 0.5f, 0.7f}, 0.07f);
    Chimney(b, {0.15f, kHeight + 0.5f, 0.25f}, 0.09f, 0.4f);
}

void OreCart(MeshBuilder& b) {
    b.Paint(kIron).TaperedBox(kUp * 0.25f, {0.85f, 0.95f}, {1.15f, 1.2f}, 0.55f);
    // Lies level with the rim at 0.25 + 0.55 = 0.8 and makes the solid tub look hollow.
    b.Paint(kCharcoal).Box(kUp * 0.8f, {0.98f, 0.02f, 1.02f});
    b.Mirrored([&] {
        b.Paint(kSteel).Box({0.45f, 0.06f, 0.55f}, {0.08f, 0.08f, 2.5f});
        for (const float z : {-0.3f, 0.3f}) b.Paint(kIronDark).Tube({0.42f, 0.26f, z}, {0.56f, 0.26f, z}, 0.2f, 0.2f);
    });
    // Sleepers lie at -0.55, 0.15, 0.85 and 1.55, within the rails, which run from -0.7 to 1.8.
    for (int sleeper = 0; sleeper < 4; ++sleeper)
        b.Paint(kWoodDark).Box({0, 0.03f, 0.7f * sleeper - 0.55f}, {1.25f, 0.06f, 0.2f});
}

}  // namespace

MeshPtr WorkbenchMesh(int level) {
    return LevelMesh("Workbench", level, {Workbench, WorkbenchCanopy, WorkbenchForge});
}

MeshPtr SawmillMesh(int level) {
    return LevelMesh("Sawmill", level, {Sawmill, SawmillLogStore, SawmillBoiler});
}

MeshPtr SawBladeMesh() {
    return SharedMesh("SawBlade", [](MeshBuilder& b) { Cog(b.Paint(kSteel), {}, 0.68f, 0.05f, 12); });
}

MeshPtr SawLogMesh() {
    return SharedMesh("SawLog", [](MeshBuilder& b) { Log(b, kRight * -0.6f, kRight * 0.6f, 0.28f, kWoodDark); });
}

MeshPtr MillSailsMesh() {
    return SharedMesh("MillSails", [](MeshBuilder& b) { Sails(b, 1.1f, kCloth); });
}

MeshPtr PressMesh(int level) {
    return LevelMesh("Press", level, {Press, PressTank, PressCrown});
}

MeshPtr PressRamMesh() {
    return SharedMesh("PressRam", [](MeshBuilder& b) {
        b.Paint(kGold).Box(kUp * 0.18f, {0.9f, 0.4f, 0.75f}, 0.06f);
        // The rod starts at 0.35, inside the block that ends at 0.38, so the two move as one piece
        // without a gap.
        b.Paint(kSteel).Cylinder(kUp * 0.35f, 0.15f, 1.25f, 6);
    });
}

MeshPtr FlywheelMesh() {
    return SharedMesh("Flywheel", [](MeshBuilder& b) { Cog(b.Paint(kCopper), {}, 0.5f, 0.13f, 8); });
}

MeshPtr MinerMesh() {
    return SharedMesh("Miner", [](MeshBuilder& b) {
        // Derrick and cart are modelled around their own origins and moved here. Taking the spots
        // from the pivot constants keeps the drill over its hole and the cart's load over the
        // cart.
        b.At(Flat(kDrillPivot), [&] { Derrick(b); });
        b.At(Flat(kMinerCartFloor), [&] { OreCart(b); });
        b.Paint(kWoodLight).Beam({0, 1.6f, 0}, {0.85f, 1.1f, -0.3f}, {0.45f, 0.08f});
    });
}

MeshPtr DrillMesh() {
    return SharedMesh("Drill", [](MeshBuilder& b) {
        b.Paint(kIronDark).Cylinder(kUp * 0.8f, 0.09f, 1.5f, 5);
        // The profile starts at radius 0, with the point 0.2 below the origin. Twice the radius
        // steps back in, from 0.24 to 0.15 and from 0.36 to 0.24, which cuts the ridges of the
        // bit.
        b.Paint(kSteel, 0.15f)
            .Lathe({}, {{0, -0.2f}, {0.24f, 0.2f}, {0.15f, 0.25f}, {0.36f, 0.55f}, {0.24f, 0.6f}, {0.44f, 0.9f}}, 5);
    });
}

MeshPtr KilnMesh() {
    return SharedMesh("Kiln", [](MeshBuilder& b) {
        b.At(Flat(kKilnChimneyTop), [&] {
            b.Paint(kStoneDark, 0.05f).Cylinder({}, 1.3f, 0.35f, 10);
            b.Paint(kBrick, 0.07f)
                .Lathe({}, {{1.2f, 0.35f}, {1.2f, 0.9f}, {1.05f, 1.45f}, {0.72f, 1.95f}, {0.36f, 2.2f}}, 10);
            b.Paint(kIronDark).Cylinder(kUp * 0.85f, 1.23f, 0.1f, 10);
            Chimney(b, kUp * 2.1f, 0.3f, 1, kStoneDark);
            // At this height the wall's radius is about 1.09 and the box is centred about 1.08
            // out, so its outer part shows while the rest is hidden in the brick.
            b.Mirrored([&] { b.PaintGlow(kFire).Box({0.62f, 1.3f, -0.88f}, {0.26f, 0.26f, 0.2f}); });
        });
        Table(b, kKilnBelt, {3.7f, 0.75f}, kStone);
        // Centred on the belt's surface, so 0.02 of the glowing plate stands above the table.
        b.PaintGlow(kFire).Box(kKilnBelt, {0.8f, 0.04f, 0.6f});
        b.Paint(kIronDark).Beam({0, 1.8f, 0}, {0, 2.25f, kKilnBelt.z - 0.1f}, {0.2f, 0.16f});
    });
}

MeshPtr KilnHoodMesh() {
    return SharedMesh("KilnHood", [](MeshBuilder& b) {
        b.Paint(kCopper).Lathe({}, {{0.52f, 0}, {0.46f, 0.3f}, {0.2f, 0.52f}});
        // The rod starts at 0.5, just under the hood's top at 0.52, so the two overlap.
        b.Paint(kIronDark).Cylinder(kUp * 0.5f, 0.05f, 1, 4);
    });
}

}  // namespace tide::village
