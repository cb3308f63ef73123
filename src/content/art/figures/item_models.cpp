/*
 * Shapes the goods, gear and shots that lie about or fly in the world. ItemMesh relies on
 * ModelItem, which looks the name up in a table of small model functions, then among the held
 * weapons, and at last settles for a sack. That model is first built on its own so that its bounds
 * are known, and then appended with its middle on the origin. ProjectileMesh draws on some of the
 * same functions, and both get their meshes through SharedMesh under a descriptive name.
 */
#include "content/art/figures/item_models.h"

#include <string>

#include "content/art/figures/body.h"
#include "content/art/figures/hero_models.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace tide {

using namespace palette;

namespace {

/// Lays the y axis along x, for whatever is turned on a lathe and then lies on its side.
constexpr Vec3 kOnItsSide{0, 0, 90};

void Timber(MeshBuilder& b) {
    b.Paint(kWood, 0.06f).Tube({-0.33f, 0, 0}, {0.33f, 0, 0}, 0.17f, 0.17f);
    b.Tube({0.05f, 0.08f, 0}, {0.14f, 0.26f, 0.04f}, 0.06f, 0.04f, 4);
    // The pale core is thinner than the bark but 0.01 longer at each end, so it shows as the two
    // sawn faces.
    b.Paint(kWoodLight).Tube({-0.34f, 0, 0}, {0.34f, 0, 0}, 0.13f, 0.13f);
}

void Rock(MeshBuilder& b, Color color) {
    b.Paint(color, 0.08f).Lump({}, {0.28f, 0.21f, 0.24f}, 0.2f).Lump({0.2f, -0.08f, 0.14f}, Vec3(0.13f), 0.2f, 0);
}

void IronOre(MeshBuilder& b) {
    b.Paint(kIronDark.Shade(1.3f), 0.08f).Lump({}, {0.27f, 0.21f, 0.25f}, 0.2f);
    b.Paint(kRust.Shade(1.15f));
    b.Around(3, [&](int) { b.Lump({0, 0.09f, 0.15f}, Vec3(0.11f), 0.2f, 0); });
}

void Sulfur(MeshBuilder& b) {
    b.Paint(kSulfur, 0.08f).Lump({}, {0.24f, 0.13f, 0.22f}, 0.2f, 0).Tube({}, {0, 0.4f, 0}, 0.14f, 0, 4);
    b.Around(3, [&](int) { b.Tube({0, 0, 0.06f}, {0, 0.24f, 0.28f}, 0.1f, 0, 4); });
}

void Ingot(MeshBuilder& b, Color metal) {
    b.Paint(metal).TaperedBox({}, {0.58f, 0.3f}, {0.46f, 0.2f}, 0.18f);
    b.Paint(metal.Shade(0.85f)).Box({0, 0.18f, 0}, {0.26f, 0.01f, 0.08f});
}

void Plate(MeshBuilder& b, Color metal) {
    b.Paint(metal).Box({}, {0.52f, 0.09f, 0.52f}, 0.025f).Paint(metal.Shade(0.65f));
    // One corner is modelled and Around repeats it at each quarter turn about the y axis. The
    // cones start at 0.045, half the plate's thickness, which is its upper face.
    b.Around(4, [&](int) { b.Cone({0.17f, 0.045f, 0.17f}, 0.045f, 0.04f, 4); });
}

void Apple(MeshBuilder& b) {
    b.Paint(kApple, 0.03f).Lathe({}, {{0.1f, -0.2f}, {0.22f, -0.04f}, {0.22f, 0.1f}, {0.11f, 0.19f}}, 7);
    b.Paint(kWoodDark).Tube({0, 0.17f, 0}, {0.02f, 0.3f, 0}, 0.02f, 0.025f, 3);
    b.Paint(kLeafLight).Sheet({{0, 0.24f, 0}, {0.1f, 0.27f, 0.07f}, {0.22f, 0.3f, 0}, {0.1f, 0.27f, -0.07f}});
}

void ApplePie(MeshBuilder& b) {
    b.Paint(kWoodLight).Lathe({}, {{0.24f, 0}, {0.32f, 0.14f}}, 10);
    b.Paint(kApple).Disc({0, 0.145f, 0}, 0.25f, 10).Paint(kThatch);
    // Four quarter turns of one strip give two strips each way, 0.09 from the middle, which makes
    // the lattice.
    b.Around(4, [&](int) { b.Box({0.09f, 0.15f, 0}, {0.06f, 0.03f, 0.48f}); });
}

void Stick(MeshBuilder& b) {
    b.Paint(kWood).Hose({{-0.36f, 0, 0}, {0, 0, 0.04f}, {0.36f, 0, -0.05f}}, 0.055f, 0.04f);
    b.Tube({0, 0, 0.04f}, {0.2f, 0.03f, 0.2f}, 0.04f, 0.025f, 4);
}

void Rope(MeshBuilder& b) {
    b.Paint(kRope, 0.06f).Torus({}, 0.21f, 0.06f, 8).Torus({0.01f, 0.1f, 0}, 0.19f, 0.06f, 8);
    b.Tube({0.2f, 0, 0}, {0.3f, 0, -0.26f}, 0.05f, 0.05f, 4);
}

void Boards(MeshBuilder& b) {
    b.Paint(kWoodLight.Shade(0.88f)).Box({}, {0.72f, 0.07f, 0.24f});
    b.Paint(kWoodLight).At({0, 0.07f, 0}, {0, 14, 0}, [&] { b.Box({}, {0.72f, 0.07f, 0.24f}); });
}

void Bolt(MeshBuilder& b) {
    b.At({}, kOnItsSide, [&] {
        b.Paint(kSteel).Cylinder({0, 0.14f, 0}, 0.17f, 0.12f, 6).Cylinder({0, -0.14f, 0}, 0.13f, 0.08f, 6);
        // The shaft runs from -0.28 to 0.16, so it ends 0.02 inside the head, which starts at
        // 0.14.
        b.Paint(kIron).Cylinder({0, -0.28f, 0}, 0.075f, 0.44f, 6);
    });
}

void Sack(MeshBuilder& b, Color cloth) {
    b.Paint(cloth, 0.05f).Lathe({}, {{0.17f, 0}, {0.25f, 0.16f}, {0.08f, 0.38f}, {0.15f, 0.5f}}, 7);
    // Covers the neck, where the cloth narrows to 0.08 at height 0.38.
    b.Paint(kDanger).Cylinder({0, 0.35f, 0}, 0.11f, 0.05f, 7);
}

void Roll(MeshBuilder& b, Color paper, Color ribbon) {
    b.Paint(paper).Tube({-0.3f, 0, 0}, {0.3f, 0, 0}, 0.1f, 0.1f).Box({0, -0.07f, -0.16f}, {0.56f, 0.02f, 0.32f});
    b.Paint(ribbon).Tube({-0.05f, 0, 0}, {0.05f, 0, 0}, 0.115f, 0.115f);
}

void Coins(MeshBuilder& b) {
    b.Paint(kGold.Shade(0.88f)).Cylinder({}, 0.22f, 0.08f);
    // The upper coin ends at 0.16, and the disc lies 0.003 above it so that the two faces do not
    // flicker through each other.
    b.Paint(kGold).Cylinder({0.07f, 0.08f, 0.04f}, 0.22f, 0.08f).Paint(kFlame).Disc({0.07f, 0.163f, 0.04f}, 0.14f, 8);
}

void Cash(MeshBuilder& b) {
    b.Paint(kSuccess).Box({}, {0.56f, 0.13f, 0.3f}).Paint(kCloth).Box({}, {0.13f, 0.145f, 0.315f});
    b.Paint(kLeafDark).Mirrored([&] { b.Disc({0.17f, 0.068f, 0}, 0.06f, 6); });
}

void Arrow(MeshBuilder& b) {
    b.Paint(kWoodLight).Tube({0, 0, -0.42f}, {0, 0, 0.3f}, 0.028f, 0.028f, 4);
    // The last Paint here is for the vanes in the loop below.
    b.Paint(kSteel).Tube({0, 0, 0.26f}, {0, 0, 0.48f}, 0.08f, 0, 4).Paint(kDanger);
    for (const Vec3& out : {kRight, -kRight, kUp}) {
        b.Sheet({{0, 0, -0.18f}, out * 0.11f - kForward * 0.3f, out * 0.11f - kForward * 0.46f, {0, 0, -0.38f}});
    }
}

void Arrows(MeshBuilder& b) {
    // Turning by 90 lays the arrows along x, and 14 degrees more or less fans them about their
    // common origin.
    for (const float turn : {-14.0f, 0.0f, 14.0f}) b.At({}, {0, 90 + turn, 0}, Vec3(0.85f), [&] { Arrow(b); });
}

// A `tipRadius` of 0 gives a pointed bullet; 0.09, the radius of the casing, gives a shell with a
// blunt end.
void Cartridges(MeshBuilder& b, Color casing, Color tip, float tipRadius) {
    b.Around(3, [&](int) {
        b.Paint(casing).Cylinder({0, 0, 0.11f}, 0.09f, 0.26f, 5);
        b.Paint(tip).Tube({0, 0.26f, 0.11f}, {0, 0.42f, 0.11f}, 0.09f, tipRadius, 5);
    });
}

void Bomb(MeshBuilder& b) {
    b.Paint(kIronDark).Sphere({}, 0.25f).Paint(kIron).Cylinder({0, 0.22f, 0}, 0.08f, 0.08f, 6);
    b.Paint(kRope).Tube({0, 0.28f, 0}, {0.08f, 0.42f, 0}, 0.025f, 0.025f, 4);
    b.PaintGlow(kFire).Lump({0.09f, 0.44f, 0}, Vec3(0.065f), 0.3f, 0);
}

void Battery(MeshBuilder& b, bool charged) {
    (charged ? b.PaintGlow(kSuccess, 0.5f) : b.Paint(kStone)).Cylinder({}, 0.15f, 0.3f, 6);
    b.Paint(charged ? kInk : kDanger).Cylinder({0, -0.08f, 0}, 0.16f, 0.08f, 6);
    b.Paint(kCopper).Cylinder({0, 0.3f, 0}, 0.16f, 0.08f, 6).Paint(kSteel).Cylinder({0, 0.38f, 0}, 0.06f, 0.06f, 5);
}

// The radii are multiples of `bore` while the lengths are fixed, so a larger bore gives a stouter
// gun: for 0.16 the muzzle has a radius of 0.2. Tipped by 78 degrees from upright, the barrel
// points 12 degrees above level.
void Cannon(MeshBuilder& b, Color metal, float bore) {
    b.At({0, 0.16f, 0}, {0, 0, -78}, [&] {
        b.Paint(metal).Lathe({}, {{bore * 0.6f, -0.36f}, {bore * 1.3f, -0.26f}, {bore, 0.3f}, {bore * 1.25f, 0.4f}}, 7);
        b.Paint(kInk).Disc({0, 0.403f, 0}, bore * 0.85f, 7);
    });
    b.Paint(kWood).Box({-0.06f, 0, 0}, {0.44f, 0.16f, 0.3f});
    b.Paint(kWoodDark).Tube({0, -0.04f, -0.21f}, {0, -0.04f, 0.21f}, 0.14f, 0.14f, 7);
}

void Vest(MeshBuilder& b, std::string_view armor, Color cloth) {
    Rounded(b.Paint(cloth), {{0, 0.235f, kChestFront}, {0.36f, 0.26f, kChestFront}, {0.47f, 0.19f, 0.13f}});
    b.Mirrored([&] { b.Beam({0.2f, 0.38f, 0}, {0.4f, 0.26f, 0}, {0.18f, 0.18f}); });
    ModelBreastplate(b, armor);
}

struct Good {
    std::string_view name;
    // A plain function pointer, so a lambda in the table cannot capture: metal, colour and size
    // are written into its body.
    void (*model)(MeshBuilder&);
};

// Searched from the top and before the held weapons, so an entry here wins over a held mesh of the
// same name.
constexpr Good kGoods[] = {
    {"Wood", Timber},
    {"Stone", [](MeshBuilder& b) { Rock(b, kStone.Shade(1.1f)); }},
    {"Charcoal", [](MeshBuilder& b) { Rock(b, kCharcoal); }},
    {"Iron", IronOre},
    {"Sulfur", Sulfur},
    {"Gold", [](MeshBuilder& b) { Ingot(b, kGold); }},
    {"Steel", [](MeshBuilder& b) { Ingot(b, kSteel); }},
    {"Ironplate", [](MeshBuilder& b) { Plate(b, kIron); }},
    {"Steelplate", [](MeshBuilder& b) { Plate(b, kSteel); }},
    {"Apple", Apple},
    {"ApplePie", ApplePie},
    {"Stick", Stick},
    {"Rope", Rope},
    {"Board", Boards},
    {"Bolt", Bolt},
    {"Gunpowder", [](MeshBuilder& b) { Sack(b, kStoneDark); }},
    {"Blueprint", [](MeshBuilder& b) { Roll(b, kFriend, kCloth); }},
    {"Scroll", [](MeshBuilder& b) { Roll(b, kPanel, kDanger); }},
    {"Money", Coins},
    {"Cash", Cash},
    {"Arrow", Arrows},
    {"Ammo", [](MeshBuilder& b) { Cartridges(b, kGold, kCopper, 0); }},
    {"Shells", [](MeshBuilder& b) { Cartridges(b, kDanger, kGold, 0.09f); }},
    {"Bomb", Bomb},
    {"Battery", [](MeshBuilder& b) { Battery(b, true); }},
    {"EmptyBattery", [](MeshBuilder& b) { Battery(b, false); }},
    {"IronCannon", [](MeshBuilder& b) { Cannon(b, kIron, 0.12f); }},
    {"SwivelGun", [](MeshBuilder& b) { Cannon(b, kCopper, 0.08f); }},
    {"HeavyCannon", [](MeshBuilder& b) { Cannon(b, kIronDark, 0.16f); }},
    {"Default_Armor", [](MeshBuilder& b) { Vest(b, "Default_Armor", kCloth); }},
    {"WoodArmor", [](MeshBuilder& b) { Vest(b, "WoodArmor", kFriend); }},
    {"IronArmor", [](MeshBuilder& b) { Vest(b, "IronArmor", kIron); }},
    {"SteelArmor", [](MeshBuilder& b) { Vest(b, "SteelArmor", kSteel); }},
    {"IronHelmet", [](MeshBuilder& b) { b.At({}, {}, Vec3(0.7f), [&] { b.Append(*HelmetMesh()); }); }},
};

void ModelItem(MeshBuilder& b, std::string_view name) {
    for (const Good& good : kGoods) {
        if (EqualsIgnoringCase(good.name, name)) return good.model(b);
    }
    if (const MeshPtr held = HeldMesh(name)) {
        b.At({}, {0, 90, 90}, Vec3(0.8f), [&] { b.Append(*held); });
        return;
    }
    Log::Warning("The item '{}' has no model.", name);
    Sack(b, kRope);
}

void AppendCentred(MeshBuilder& b, const Mesh& mesh) {
    // Moves the middle of the bounds to the origin: a sack that reaches from 0 to 0.5 in height
    // ends up between -0.25 and 0.25.
    b.At(-mesh.bounds.Center(), [&] { b.Append(mesh); });
}

void Tracer(MeshBuilder& b, Color head, Color tail) {
    b.PaintGlow(head).Lump({}, {0.1f, 0.1f, 0.15f}, 0, 0);
    // Tapers to a point 0.7 behind the head, since a shot flies along +z.
    b.PaintGlow(tail).Tube({}, {0, 0, -0.7f}, 0.085f, 0, 4);
}

}  // namespace

MeshPtr ItemMesh(std::string_view itemName) {
    // The lambda keeps a view of the name, not a copy, so it has to run while the caller's text
    // still exists.
    return SharedMesh("Item " + std::string(itemName), [itemName](MeshBuilder& b) {
        // A separate builder, because the centre can be read only from a finished mesh.
        MeshBuilder loose;
        ModelItem(loose, itemName);
        AppendCentred(b, *loose.Build());
    });
}

MeshPtr ProjectileMesh(ProjectileLook look) {
    switch (look) {
        case ProjectileLook::Arrow: return SharedMesh("Flying arrow", Arrow);
        case ProjectileLook::Bullet: return SharedMesh("Bullet", [](MeshBuilder& b) { Tracer(b, kWhite, kGold); });
        case ProjectileLook::EnemyBullet:
            return SharedMesh("Enemy bullet", [](MeshBuilder& b) { Tracer(b, kFire, kDanger); });
        case ProjectileLook::ThrownAxe:
            // A held mesh has its grip at the origin, so it is centred first. The axe has to stay
            // among the names HeldMesh knows, as the result is dereferenced at once.
            return SharedMesh("Thrown axe", [](MeshBuilder& b) { AppendCentred(b, *HeldMesh("IronAxe")); });
        case ProjectileLook::Bomb: return SharedMesh("Lit bomb", Bomb);
    }
    // Reached only by a value outside the enum, as each look returns above.
    return nullptr;
}

}  // namespace tide
