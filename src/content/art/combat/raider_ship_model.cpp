/*
 * Builds the raider ship as one mesh, with the hull, stern castle and two masts all drawn into the
 * same MeshBuilder. The hull comes from a table of cross-sections, and the height kDeck ties the
 * parts together: the hull closes there, and the castle and masts start from it. Each helper sets
 * its own paint before it draws, so none relies on a colour left by another.
 */
#include "content/art/combat/raider_ship_model.h"

#include "content/art/combat/camp_parts.h"
#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"

namespace tide {
namespace {

using namespace palette;

/// A cross-section of the hull.
struct Rib {
    float z, halfBeam, railHeight;
};

constexpr Rib kRibs[] = {
    {-4.4f, 1.2f, 1.75f}, {-2.6f, 1.65f, 1.5f}, {0.6f, 1.7f, 1.45f}, {3.0f, 1.25f, 1.6f}, {4.9f, 0.1f, 2.0f}};
constexpr float kDeck = 1.2f;

void Hull(MeshBuilder& b) {
    std::vector<std::vector<Vec3>> rings;
    std::vector<Vec2> deck;
    for (const Rib& rib : kRibs) {
        const float keelZ = rib.z * 0.84f, beam = rib.halfBeam;
        rings.push_back(
            {{-beam, kDeck, rib.z}, {beam, kDeck, rib.z}, {beam * 0.6f, -0.7f, keelZ}, {-beam * 0.6f, -0.7f, keelZ}});
        deck.push_back({beam * 0.95f, rib.z});
        // The -x points go in at the front and the +x points at the back, which keeps the outline
        // one loop: after two ribs it reads -b1, -b0, b0, b1.
        deck.insert(deck.begin(), {-beam * 0.95f, rib.z});
    }
    b.PaintFade(kCharcoal, -0.2f, kWoodDark, kDeck, 0.04f).Loft(rings);
    b.Paint(kWood).Prism({0, kDeck, 0}, deck, 0.06f);
    b.Mirrored([&] {
        for (std::size_t i = 1; i < std::size(kRibs); ++i) {
            const Rib &aft = kRibs[i - 1], &fore = kRibs[i];
            const Vec3 aftRail{aft.halfBeam, aft.railHeight, aft.z}, foreRail{fore.halfBeam, fore.railHeight, fore.z};
            b.Paint(kEnemy).Sheet({{aft.halfBeam, kDeck, aft.z}, aftRail, foreRail, {fore.halfBeam, kDeck, fore.z}});
            b.Paint(kGold.Shade(0.85f)).Tube(aftRail, foreRail, 0.08f, 0.08f, 4);
        }
        for (float z : {-1.6f, -0.2f, 1.2f})
            b.Paint(kIronDark).Tube({1.2f, 0.85f, z}, {2.0f, 0.95f, z}, 0.2f, 0.15f, 6);
    });
    b.Paint(kWoodDark).Tube({0, 1.7f, 4.4f}, {0, 2.5f, 6.3f}, 0.13f, 0.05f, 5);
    b.At({0, 1.35f, 4.85f}, {0, 180, 0}, [&] { camp::SkullEmblem(b, {}, 0.9f); });
}

void SternCastle(MeshBuilder& b) {
    b.Paint(kEnemyDark).TaperedBox({0, kDeck, -3.45f}, {2.5f, 1.9f}, {2.7f, 2.1f}, 1.1f);
    b.Paint(kWood).Box({0, 2.35f, -3.45f}, {2.9f, 0.14f, 2.3f});
    b.Mirrored([&] {
        b.PaintGlow(kLamp).Box({1.3f, 1.9f, -3.45f}, {0.1f, 0.34f, 1.1f});
        b.Paint(kWoodDark).Box({1.38f, 2.55f, -3.45f}, {0.12f, 0.3f, 2.3f});
        b.PaintGlow(kLamp).Lump({1.38f, 2.95f, -4.5f}, {0.16f, 0.22f, 0.16f}, 0, 0);
    });
}

/// A mast with one square sail, braced round so that the sail shows from abeam too.
void Mast(MeshBuilder& b, float z, float height, float sailWidth) {
    constexpr int kPanels = 5;
    const float head = height - 0.9f, foot = 2.5f, middle = (head + foot) / 2, belly = 0.6f;
    b.Paint(kWoodDark).Tube({0, kDeck, z}, {0, height, z}, 0.16f, 0.09f, 5);
    b.Paint(kWood).Lathe({0, height - 0.7f, z}, {{0.25f, 0}, {0.42f, 0.35f}}, 6);
    camp::Flag(b, {0, height, z}, 0.6f, kCharcoal);
    b.At({0, 0, z + 0.15f}, {0, 20, 0}, [&] {
        b.Paint(kWoodDark).Tube({-sailWidth * 0.55f, head, 0}, {sailWidth * 0.55f, head, 0}, 0.07f, 0.07f, 4);
        for (int panel = 0; panel < kPanels; ++panel) {
            // The cast keeps this division in floats; in integers all five panels would land on
            // the first. A 4.0 sail starts with a panel from -2.0 to -1.2 and ends with one from
            // 1.2 to 2.0.
            const float left = sailWidth * (static_cast<float>(panel) / kPanels - 0.5f),
                        right = left + sailWidth / kPanels;
            b.Paint(panel % 2 ? kEnemyDark : kEnemy);
            b.Sheet({{left, head, 0}, {right, head, 0}, {right, middle, belly}, {left, middle, belly}});
            b.Sheet({{left, middle, belly}, {right, middle, belly}, {right, foot, belly / 2}, {left, foot, belly / 2}});
        }
        b.At({0, middle + 0.3f, belly}, {15, 180, 0}, [&] { camp::SkullEmblem(b, {}, sailWidth * 0.42f); });
    });
}

}  // namespace

MeshPtr RaiderShipMesh() {
    return SharedMesh("RaiderShip", [](MeshBuilder& b) {
        Hull(b);
        SternCastle(b);
        Mast(b, -1.5f, 6.8f, 4.0f);
        // This mast stays aft of z = 3, the spot that kRaiderShipForedeck promises to keep clear.
        Mast(b, 1.3f, 5.8f, 3.2f);
    });
}

}  // namespace tide
