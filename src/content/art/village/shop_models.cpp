/*
 * Models the village's shops and storehouses and the separate pieces used with them. Stall gives
 * the trade store and the battery shop the same counter and awning, and both set their wares
 * relative to kBatteryCounter, the middle of the counter's surface. Positions shared with other
 * code come from the constants in village_models.h, and several sizes written here must agree with
 * them for parts to meet.
 */
#include "content/art/combat/camp_parts.h"
#include "content/art/figures/item_models.h"
#include "content/art/village/village_models.h"
#include "content/art/village/village_parts.h"

namespace tide::village {
namespace {

using namespace palette;

/// A counter with an awning behind it, high enough to leave the goods in view.
void Stall(MeshBuilder& b, Color cloth) {
    constexpr float kWidth = 3.4f;
    Deck(b, {0, 0.08f, 0}, {kWidth + 0.2f, 2.5f}, 6, kDriftwood);
    b.Paint(cloth.Shade(0.8f)).Box({0, 0.4f, kBatteryCounter.z}, {kWidth - 0.2f, 0.7f, 0.65f});
    // The slab is 0.12 thick and centred 0.06 below kBatteryCounter, so its surface lies at
    // exactly that height and wares can be placed from the constant.
    b.Paint(kWoodLight).Box(kBatteryCounter - kUp * 0.06f, {kWidth, 0.12f, 0.85f}, 0.03f);
    b.Paint(kWood).Box({0, 1.3f, 1.1f}, {kWidth - 0.2f, 2.5f, 0.1f});
    b.Paint(kWoodLight).Box({0, 1.05f, 0.85f}, {kWidth - 0.3f, 0.08f, 0.45f});
    b.Mirrored([&] {
        // Both pairs of posts end just under the cloth, which falls from 2.85 at the back to 2.3
        // at the front.
        Post(b, {kWidth / 2 - 0.1f, 0, -0.25f}, 2.3f);
        Post(b, {kWidth / 2 - 0.1f, 0, 1.1f}, 2.8f);
        // The band is 0.68 deep against the counter's 0.65, so it stands 0.015 proud instead of
        // sharing the same surface.
        b.Paint(kCloth).Box({0.8f, 0.4f, kBatteryCounter.z}, {0.4f, 0.66f, 0.68f});
    });
    Awning(b, {0, 2.85f, 1.2f}, {0, 2.3f, -0.4f}, kWidth + 0.3f, cloth, kCloth);
}

// The sign looks toward -z: the face lies 0.02 in front of the rim and the emblem's frame 0.02 in
// front of the face, so each layer shows. The emblem is drawn about the sign's middle and has to
// fit the face's radius of 0.41.
void RoundSign(MeshBuilder& b, Vec3 center, Color rim, Color face, const MeshBuilder::Part& emblem) {
    b.At(center, {25, 0, 0}, [&] {
        b.Paint(rim).Tube({0, 0, -0.05f}, {0, 0, 0.08f}, 0.52f, 0.52f, 10);
        b.Paint(face).Tube({0, 0, -0.07f}, {}, 0.41f, 0.41f, 10);
        b.At({0, 0, -0.09f}, emblem);
    });
}

void Tray(MeshBuilder& b, Vec3 base, Color goods) {
    b.Paint(kWood).TaperedBox(base, {0.62f, 0.5f}, {0.74f, 0.6f}, 0.18f);
    for (const Vec3& place : {Vec3(-0.17f, 0.22f, -0.1f), Vec3(0.17f, 0.22f, -0.1f), Vec3(0, 0.28f, 0.12f)}) {
        b.Paint(goods, 0.05f).Lump(base + place, Vec3(0.16f), 0.05f, 0);
    }
}

void Scales(MeshBuilder& b) {
    b.Paint(kGold).Cone({}, 0.14f, 0.66f, 5).Box(kUp * 0.56f, {0.7f, 0.05f, 0.05f});
    // A pan starts at y 0.16 and its profile rises 0.4, so the thin cord ends at 0.56, the height
    // of the beam. The gold set above still applies.
    b.Mirrored([&] { b.Lathe({0.33f, 0.16f, 0}, {{0.06f, 0}, {0.17f, 0.08f}, {0.02f, 0.09f}, {0.01f, 0.4f}}, 5); });
}

void Shield(MeshBuilder& b, Vec3 center, float size, Color color) {
    b.At(center, {15, 0, 0}, Vec3(size), [&] {
        const std::vector<Vec2> outline{{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.45f, -0.15f}, {0, -0.62f}, {-0.45f, -0.15f}};
        b.Paint(kGold).Extrude({}, outline, 0.1f);
        // The same outline at 0.8 of the size leaves a gold rim all round; moving it toward -z
        // brings it out in front of the gold.
        b.At({0, 0, -0.03f}, {}, Vec3(0.8f), [&] { b.Paint(color).Extrude({}, outline, 0.12f); });
        b.Paint(kCloth).Box({0, 0, -0.08f}, {0.12f, 0.7f, 0.04f}).Box({0, 0.12f, -0.08f}, {0.6f, 0.12f, 0.04f});
    });
}

void ArmorStand(MeshBuilder& b) {
    b.Paint(kWoodDark).Cylinder({}, 0.32f, 0.1f, 6);
    Post(b, {}, 1.3f);
    // The mesh is dereferenced at once, so both item names used here must yield one.
    b.At(kUp * 0.95f, {0, 180, 0}, Vec3(1.15f), [&] { b.Append(*ItemMesh("SteelArmor")); });
    b.At(kUp * 1.55f, {0, 180, 0}, Vec3(0.85f), [&] { b.Append(*ItemMesh("IronHelmet")); });
}

// The farthest corner is about 0.38 from the middle (0.12 across, 0.36 up), which keeps the bolt
// within the 0.41 face of RoundSign.
void Lightning(MeshBuilder& b) {
    b.PaintGlow(kGold).Extrude(
        {}, {{0.12f, 0.36f}, {-0.2f, -0.04f}, {-0.02f, -0.04f}, {-0.12f, -0.36f}, {0.2f, 0.06f}, {0.02f, 0.06f}},
        0.05f);
}

}  // namespace

MeshPtr TradeStoreMesh() {
    return SharedMesh("TradeStore", [](MeshBuilder& b) {
        Stall(b, kFire);
        Tray(b, kBatteryCounter - kRight * 1.2f, kApple);
        Tray(b, kBatteryCounter - kRight * 0.38f, kLeafLight);
        b.At(kBatteryCounter + kRight * 0.9f, [&] { Scales(b); });
        camp::Barrel(b, {1.95f, 0, -0.35f}, 0.32f, 0.8f, kWood);
        Crate(b, {-2, 0, -0.2f}, 0.6f, 15);
        RoundSign(b, {0, 3.15f, 0.55f}, kGold.Shade(0.8f), kGold, [&] {
            b.Paint(kCloth).Box({}, {0.14f, 0.46f, 0.04f});
        });
    });
}

MeshPtr ArmorStoreMesh() {
    return SharedMesh("ArmorStore", [](MeshBuilder& b) {
        // This frame moves the front wall from z -0.9 to -0.5, leaving room before it for the
        // stand and the anvil. The shield is placed outside the frame, so its depth already counts
        // the shift.
        b.At({0, 0, 0.4f}, [&] {
            Walls(b, {}, {3.1f, 2, 1.8f}, 0.9f, kStoneLight);
            // The ridge comes to 2.95, above the gable's peak at 2 + 0.9 = 2.9, so the walls stay
            // under the roof.
            Roof(b, kUp * 1.95f, {3.6f, 1, 2.2f}, kFriend);
            Door(b, {0, 0.05f, -0.9f});
            b.Mirrored([&] { LitWindow(b, {0.95f, 1.1f, -0.9f}); });
            Chimney(b, {-1.1f, 2.3f, 0.35f}, 0.24f, 1.1f, kStone);
        });
        Shield(b, {0, 2.45f, -0.62f}, 0.95f, kApple);
        b.At({1.45f, 0, -1}, [&] { ArmorStand(b); });
        Anvil(b, {-1.4f, 0, -1});
    });
}

MeshPtr LumberHutMesh() {
    return SharedMesh("LumberHut", [](MeshBuilder& b) {
        constexpr int kCourses = 5;
        b.At({0, 0, 0.35f}, [&] {
            b.Paint(kWoodDark)
                .Box(kUp * 0.8f, {2.5f, 1.6f, 1.7f})
                .TaperedBox(kUp * 1.6f, {2.5f, 1.7f}, {2.5f, 0}, 0.8f);
            for (int course = 0; course < kCourses; ++course) {
                // Logs are 0.36 thick but only 0.32 apart, so neighbours overlap and leave no gap.
                // The lowest touches y 0 and the fifth, at 1.46, tops out at 1.64, just over the
                // 1.6 wall.
                const float height = 0.18f + 0.32f * course;
                b.Paint(kWood, 0.05f).Tube({-1.45f, height, -0.85f}, {1.45f, height, -0.85f}, 0.18f, 0.18f);
            }
            Roof(b, kUp * 1.65f, {3.1f, 0.9f, 2.2f}, kLeafDark);
            // The logs reach z -1.03, well past the wall at -0.85, so the door and window are set
            // forward to show in front of them.
            Door(b, {-0.55f, 0, -1}, kApple.Shade(0.8f));
            LitWindow(b, {0.6f, 0.9f, -1.02f});
        });
        // Starting one unit below the constant with a height of 1 puts the chimney's mouth exactly
        // at kHutChimneyTop. The constant is in the building's own space, so this stays outside
        // the shifted frame.
        Chimney(b, kHutChimneyTop - kUp, 0.24f, 1, kStone);
        Log(b, {1.55f, 0, -1.1f}, {1.55f, 0.45f, -1.1f}, 0.32f, kWoodDark);
        b.At({1.95f, 0.95f, -1.1f}, {0, 90, 0}, [&] {
            // The inner frame tips the axe before the outer one turns it sideways; swapping the
            // two would leave it pointing elsewhere.
            b.At({}, {-125, 0, 0}, [&] { b.Append(*HeldMesh("IronAxe")); });
        });
    });
}

MeshPtr WarehouseMesh() {
    return SharedMesh("Warehouse", [](MeshBuilder& b) {
        Deck(b, {0, 0.1f, 0}, {3.5f, 2.6f}, 7, kDriftwood);
        b.Paint(kWood).Box({0, 1.1f, 1.15f}, {3.2f, 2.1f, 0.12f});
        b.Mirrored([&] {
            Post(b, {1.6f, 0, -0.1f}, 2.2f);
            Post(b, {1.6f, 0, 1.15f}, 2.2f);
            Post(b, {1.25f, 0, -1}, 1.1f, kWood);
            b.Paint(kWoodDark).Beam({1.6f, 1.5f, -0.1f}, {1, 2.15f, -0.1f}, {0.12f, 0.12f});
            // The deck's surface is at 0.1, which is where the crates stand.
            Crate(b, {1.05f, 0.1f, 0.7f}, 0.65f);
        });
        Roof(b, {0, 2.15f, 0.55f}, {3.8f, 0.7f, 1.8f}, kThatch);
    });
}

MeshPtr StoredLogMesh() {
    // Equal reach both ways puts the log's middle, not an end, on the origin.
    return SharedMesh("StoredLog", [](MeshBuilder& b) { Log(b, kForward * -0.6f, kForward * 0.6f, 0.24f); });
}

MeshPtr BatteryShopMesh() {
    return SharedMesh("BatteryShop", [](MeshBuilder& b) {
        Stall(b, kShallows.Shade(0.85f));
        b.Paint(kDanger).Box(kBatteryCounter - kRight * 1.1f, {1.05f, 0.03f, 0.6f});
        b.Paint(kSuccess).Box(kBatteryCounter + kRight * 0.15f, {1.05f, 0.03f, 0.6f});
        b.Paint(kIronDark).TaperedBox(kBatteryCounter + kRight * 1.25f, {0.55f, 0.55f}, {0.5f, 0.25f}, 0.35f);
        b.PaintGlow(kEnergy).Box(kBatteryCounter + Vec3(1.25f, 0.42f, 0), {0.4f, 0.16f, 0.1f});
        RoundSign(b, {0, 3.15f, 0.55f}, kCloth, kInk, [&] { Lightning(b); });
    });
}

MeshPtr TillMesh() {
    return SharedMesh("Till", [](MeshBuilder& b) {
        // Half of kTillTop as the centre and all of it as the height make the box run from the
        // ground to exactly kTillTop.
        b.Paint(kWoodDark).Box(kUp * (kTillTop / 2), {2.15f, kTillTop, 1}, 0.04f);
    });
}

MeshPtr ChargerMesh() {
    return SharedMesh("Charger", [](MeshBuilder& b) {
        b.Paint(kIronDark).Box({0, kChargerShelf.y / 2, -0.1f}, {2.2f, kChargerShelf.y, 1.4f}, 0.08f);
        b.Paint(kGold).Box(kChargerShelf, {2, 0.04f, 0.5f});
        // The mast rises 1.8 from the shelf's 0.7 and so ends at 2.5, the height of
        // kChargerSailsPivot. If either constant moves, this height must follow.
        b.Paint(kCloth).TaperedBox({0, kChargerShelf.y, 0.35f}, {0.45f, 0.45f}, {0.2f, 0.2f}, 1.8f);
        // The housing begins 0.025 behind the pivot, which leaves the space in front of it free
        // for turning sails.
        b.Paint(kFriend).Box(kChargerSailsPivot + kForward * 0.3f, {0.32f, 0.32f, 0.55f});
        b.Mirrored([&] {
            b.Paint(kCopper, 0.1f)
                .Lathe({0.75f, kChargerShelf.y, 0.3f}, {{0.24f, 0}, {0.13f, 0.2f}, {0.22f, 0.3f}, {0.1f, 0.55f}}, 6);
            b.PaintGlow(kEnergy).Lump({0.75f, kChargerShelf.y + 0.68f, 0.3f}, Vec3(0.18f), 0, 0);
        });
    });
}

MeshPtr BatteryCaseMesh() {
    return SharedMesh("BatteryCase", [](MeshBuilder& b) {
        b.Paint(kIronDark).Cylinder({}, 0.16f, 0.08f, 6);
        // The base ends at 0.08 and the cap starts at 0.36. BatteryCellMesh, 0.28 tall from 0.08,
        // fills exactly that gap, so the two meshes must change together.
        b.Paint(kGold).Lathe(kUp * 0.36f, {{0.16f, 0}, {0.16f, 0.09f}, {0.06f, 0.1f}, {0.06f, 0.16f}}, 6);
    });
}

MeshPtr BatteryCellMesh() {
    return SharedMesh("BatteryCell", [](MeshBuilder& b) { b.Paint(kWhite).Cylinder(kUp * 0.08f, 0.15f, 0.28f, 6); });
}

}  // namespace tide::village
