/*
 * Models the weapons that a figure holds and finds them by item name. The table kWeapons ties a
 * name to its model function and, for one that shoots, to the distance of its muzzle; HeldMesh and
 * MuzzlesOf both read it through FindWeapon. The models share one frame, with the grip near the
 * origin, y up and z forward. Blades and tool heads rise along y, while gun barrels run along z.
 * Small helpers for hafts, hilts, stocks and barrels leave the caller to choose colours or
 * lengths.
 */
#include <string>

#include "content/art/figures/item_models.h"
#include "content/art/palette.h"
#include "engine/core/text.h"
#include "engine/render/mesh_builder.h"

namespace tide {

using namespace palette;

namespace {

// Barrel draws at this height and MuzzlesOf places the muzzles at it, so the two stay in line.
constexpr float kBarrelHeight = 0.13f;

/// An outline of (forward, up) points, as a blade or a gunstock is seen from the side.
void Profile(MeshBuilder& b, const std::vector<Vec2>& outline, float thickness) {
    // The turn by -90 degrees carries the outline's x axis onto z, so its first number counts
    // forward and the thickness runs across the weapon.
    b.At({}, {0, -90, 0}, [&] { b.Extrude({}, outline, thickness); });
}

void Haft(MeshBuilder& b, Color wood, float top) {
    b.Paint(wood).Tube({0, -0.26f, 0}, {0, top, 0}, 0.045f, 0.05f, 5);
}

void Lashing(MeshBuilder& b, float y) {
    b.Paint(kRope).Box({0, y, 0}, {0.18f, 0.13f, 0.14f});
}

// The guard lies along z, in the plane of the blade. It spans 0.11 to 0.17 in height, and the
// sword blades start at 0.16, so their lower ends are hidden in it.
void Hilt(MeshBuilder& b, Color metal, float guardLength) {
    b.Paint(kWoodDark).Tube({0, -0.16f, 0}, {0, 0.12f, 0}, 0.04f, 0.04f, 4);
    b.Paint(metal).Box({0, 0.14f, 0}, {0.1f, 0.06f, guardLength}).Box({0, -0.17f, 0}, Vec3(0.09f));
}

void Club(MeshBuilder& b) {
    b.Paint(kDriftwood, 0.06f).Lathe({}, {{0.05f, -0.18f}, {0.05f, 0.22f}, {0.14f, 0.68f}, {0.09f, 0.84f}}, 6);
    b.Tube({0, 0.5f, 0.05f}, {0, 0.62f, 0.24f}, 0.05f, 0.025f, 4)
        .Tube({0, 0.64f, 0}, {0.2f, 0.76f, -0.08f}, 0.05f, 0, 4);
    b.Paint(kWoodDark).Cylinder({0, 0.12f, 0}, 0.068f, 0.1f, 6);
}

void StoneHammer(MeshBuilder& b) {
    Haft(b, kWood, 0.82f);
    b.Paint(kStone, 0.06f).Box({0, 0.64f, 0}, {0.25f, 0.27f, 0.48f}, 0.06f);
    // The band is 0.02 wider and higher than the stone, so it wraps around the head instead of
    // sharing its faces.
    b.Paint(kRope).Box({0, 0.64f, 0}, {0.27f, 0.29f, 0.1f});
}

void IronSword(MeshBuilder& b) {
    Hilt(b, kIronDark, 0.36f);
    // One diamond-shaped ring of the blade, 0.19 deep and 0.08 thick at full scale. Every ring
    // lists its corners in the same order, so that the loft joins like with like; the last one, at
    // scale 0.05, all but closes the tip.
    const auto section = [](float y, float scale) {
        return std::vector<Vec3>{
            {0, y, 0.095f * scale}, {0.04f * scale, y, 0}, {0, y, -0.095f * scale}, {-0.04f * scale, y, 0}};
    };
    b.Paint(kSteel).Loft({section(0.16f, 0.85f), section(0.84f, 1), section(1.02f, 0.05f)});
}

void CurvedSword(MeshBuilder& b, Color blade, Color fittings) {
    Hilt(b, fittings, 0.28f);
    // The knuckle guard runs from the crossguard down to the pommel, which also sits at -0.17.
    b.Hose({{0, 0.14f, 0.13f}, {0, -0.02f, 0.19f}, {0, -0.17f, 0.03f}}, 0.03f, 0.03f, 4);
    // The outline climbs the front edge to the tip and comes down the back. The tip lies behind
    // the grip, at -0.13, which gives the blade its curve.
    Profile(b.Paint(blade),
            {{0.06f, 0.16f},
             {0.11f, 0.5f},
             {0.09f, 0.82f},
             {-0.13f, 1.1f},
             {-0.12f, 0.8f},
             {-0.05f, 0.5f},
             {-0.05f, 0.16f}},
            0.045f);
}

void Cutlass(MeshBuilder& b) {
    CurvedSword(b, kSteel, kGold);
}

void GoldenSabre(MeshBuilder& b) {
    // The scale applies about the grip, so the tip rises from 1.1 to 1.21. The jewel is added
    // outside the block and keeps its own size and place.
    b.At({}, {}, {1.1f, 1.1f, 1.15f}, [&] { CurvedSword(b, kGold, kCopper); });
    b.PaintGlow(kDanger, 0.6f).Lump({0, 0.17f, 0}, Vec3(0.085f), 0, 0);
}

void Cleaver(MeshBuilder& b) {
    b.Paint(kWoodDark).Box({0, 0, 0}, {0.07f, 0.32f, 0.07f}).Box({0, 0.14f, 0}, {0.1f, 0.05f, 0.26f});
    Profile(b.Paint(kStoneLight), {{0.06f, 0.16f}, {0.16f, 0.68f}, {-0.08f, 0.92f}, {-0.05f, 0.16f}}, 0.05f);
}

void StoneAxe(MeshBuilder& b) {
    Haft(b, kWood, 0.76f);
    Profile(b.Paint(kStone, 0.06f), {{-0.14f, 0.53f}, {0.28f, 0.43f}, {0.35f, 0.6f}, {0.27f, 0.76f}, {-0.14f, 0.67f}},
            0.11f);
    Lashing(b, 0.6f);
}

void IronAxe(MeshBuilder& b) {
    Haft(b, kWoodLight, 0.8f);
    Profile(b.Paint(kIron), {{-0.11f, 0.56f}, {0.08f, 0.56f}, {0.26f, 0.42f}, {0.26f, 0.82f}, {-0.11f, 0.72f}}, 0.115f);
    // The steel edge repeats the two front corners of the iron head, at heights 0.42 and 0.82, so
    // they meet without a gap. Move them together.
    Profile(b.Paint(kSteel), {{0.26f, 0.42f}, {0.33f, 0.4f}, {0.38f, 0.62f}, {0.33f, 0.85f}, {0.26f, 0.82f}}, 0.06f);
}

// The caller sets the paint first. Both arms start at the same point inside the haft and drop by
// 0.16 at the tips, whatever the reach.
void PickHead(MeshBuilder& b, float reach) {
    for (const float way : {-1.0f, 1.0f}) {
        b.Hose({{0, 0.7f, 0}, {0, 0.67f, 0.55f * reach * way}, {0, 0.54f, reach * way}}, 0.095f, 0.01f, 4);
    }
}

void StonePickaxe(MeshBuilder& b) {
    Haft(b, kWood, 0.82f);
    PickHead(b.Paint(kStone, 0.06f), 0.38f);
    Lashing(b, 0.7f);
}

void IronPickaxe(MeshBuilder& b) {
    Haft(b, kWoodLight, 0.82f);
    PickHead(b.Paint(kSteel), 0.46f);
    b.Paint(kIronDark).Box({0, 0.7f, 0}, {0.17f, 0.19f, 0.15f});
}

void Bow(MeshBuilder& b) {
    // Held nearly level, so that its curve shows from above on every heading.
    b.At({}, {0, 0, -80}, [&] {
        for (const float way : {-1.0f, 1.0f}) {
            b.Paint(kWoodLight)
                .Hose({{0, 0, 0.02f}, {0, 0.3f * way, -0.04f}, {0, 0.52f * way, -0.22f}, {0, 0.62f * way, -0.2f}},
                      0.055f, 0.028f, 4);
        }
        b.Paint(kFriend).Box({0, 0, 0.02f}, {0.11f, 0.3f, 0.11f});
        // The string's ends lie close to the outer bends of the limbs, at 0.52 and -0.22;
        // reshaping the limbs means moving the string too.
        b.Paint(kCloth).Tube({0, -0.53f, -0.23f}, {0, 0.53f, -0.23f}, 0.014f, 0.014f, 3);
    });
}

void Barrel(MeshBuilder& b, float from, float to, float radius, float mouthRadius) {
    b.Tube({0, kBarrelHeight, from}, {0, kBarrelHeight, to}, radius, mouthRadius, 5);
}

void PistolGrip(MeshBuilder& b) {
    Profile(b.Paint(kWood),
            {{-0.13f, -0.13f}, {0, -0.15f}, {0.06f, 0.04f}, {0.3f, 0.06f}, {0.3f, 0.13f}, {-0.06f, 0.16f}}, 0.1f);
}

void Stock(MeshBuilder& b, Color wood) {
    Profile(b.Paint(wood), {{-0.32f, -0.08f}, {0, 0.02f}, {0.52f, 0.04f}, {0.52f, 0.13f}, {-0.32f, 0.12f}}, 0.11f);
}

void Pistol(MeshBuilder& b) {
    PistolGrip(b);
    Barrel(b.Paint(kIron), 0, 0.48f, 0.06f, 0.055f);
    Barrel(b.Paint(kGold), 0.44f, 0.52f, 0.072f, 0.072f);
    b.Box({0, 0.2f, 0}, {0.04f, 0.1f, 0.06f});
}

void Repeater(MeshBuilder& b) {
    PistolGrip(b);
    Barrel(b.Paint(kIronDark), 0, 0.56f, 0.06f, 0.06f);
    Barrel(b.Paint(kGold), 0.1f, 0.3f, 0.125f, 0.125f);
}

void Musket(MeshBuilder& b) {
    Stock(b, kWoodDark);
    Barrel(b.Paint(kIron), 0.05f, 0.85f, 0.05f, 0.065f);
}

void Rifle(MeshBuilder& b) {
    Stock(b, kWood);
    Barrel(b.Paint(kIronDark), 0.05f, 0.92f, 0.055f, 0.048f);
    b.Paint(kGold).Box({0, 0.11f, 0.48f}, {0.13f, 0.17f, 0.05f}).Box({0, 0.13f, 0.08f}, {0.13f, 0.14f, 0.16f});
}

void LongRifle(MeshBuilder& b) {
    Stock(b, kCharcoal);
    Barrel(b.Paint(kIron), 0.05f, 1.15f, 0.05f, 0.04f);
    b.Paint(kGold).Tube({0, 0.23f, 0.12f}, {0, 0.23f, 0.46f}, 0.045f, 0.065f, 5);
}

void Blunderbuss(MeshBuilder& b) {
    Stock(b, kWoodDark);
    Barrel(b.Paint(kCopper), 0.02f, 0.58f, 0.07f, 0.08f);
    Barrel(b.Paint(kGold), 0.56f, 0.8f, 0.08f, 0.18f);
    // A thin dark plug that stands 0.005 out of the mouth makes it look hollow, and leaves 0.045
    // of the gold rim showing around it.
    Barrel(b.Paint(kInk), 0.79f, 0.805f, 0.135f, 0.135f);
}

// A muzzle of zero marks a weapon that does not shoot.
struct Weapon {
    std::string_view name;
    void (*model)(MeshBuilder&);
    float muzzle = 0;  ///< How far ahead of the grip, for one that shoots.
    bool scatters = false;
};

// For the guns the muzzle repeats the far end of the foremost metal barrel in the model, such as
// 0.52 for the Pistol, so a change of length belongs in both places.
constexpr Weapon kWeapons[] = {
    {"Default_Melee", Club},
    {"StoneHammer", StoneHammer},
    {"IronSword", IronSword},
    {"Cutlass", Cutlass},
    {"GoldenSabre", GoldenSabre},
    {"Cleaver", Cleaver},
    {"StoneAxe", StoneAxe},
    {"IronAxe", IronAxe},
    {"StonePickaxe", StonePickaxe},
    {"IronPickaxe", IronPickaxe},
    {"Bow", Bow, 0.1f},
    {"Pistol", Pistol, 0.52f},
    {"Repeater", Repeater, 0.56f},
    {"Musket", Musket, 0.85f},
    {"Rifle", Rifle, 0.92f},
    {"LongRifle", LongRifle, 1.15f},
    {"Blunderbuss", Blunderbuss, 0.8f, true},
};

// Points into the constant table, so the result stays valid and nobody frees it. An unknown name
// gives null, which both callers handle.
const Weapon* FindWeapon(std::string_view name) {
    for (const Weapon& weapon : kWeapons) {
        if (EqualsIgnoringCase(weapon.name, name)) return &weapon;
    }
    return nullptr;
}

}  // namespace

MeshPtr HeldMesh(std::string_view itemName) {
    const Weapon* weapon = FindWeapon(itemName);
    // The mesh is named by the table's spelling and not the caller's: "bow" and "BOW" both ask for
    // "Held Bow".
    return weapon ? SharedMesh("Held " + std::string(weapon->name), weapon->model) : nullptr;
}

std::vector<Vec3> MuzzlesOf(std::string_view itemName) {
    constexpr float kBarrelSpacing = 0.06f;
    const Weapon* weapon = FindWeapon(itemName);
    // Unknown items and melee weapons alike have no muzzles. The exact comparison holds because
    // zero is the untouched default and not a computed value.
    if (!weapon || weapon->muzzle == 0) return {};
    const Vec3 middle{0, kBarrelHeight, weapon->muzzle};
    if (!weapon->scatters) return {middle};
    // For the Blunderbuss this gives three points at height 0.13 and 0.8 ahead, at 0 and 0.06 to
    // either side, all within the mouth's radius of 0.18.
    return {middle, middle - kRight * kBarrelSpacing, middle + kRight * kBarrelSpacing};
}

}  // namespace tide
