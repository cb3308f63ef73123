/*
 * Lays out one dungeon from a plan drawn in text, where each character is a square. BuildDungeon
 * first has BuildCrypt raise floors, water and walls from the plan, then goes over the same plan
 * again and lets Furnish put the start, foes, traps, loot and props on their squares. Light, fog
 * and the announcement of the place come last. To move or add something, edit the plan; a new
 * letter also needs a case in Furnish, or it is merely paved.
 */
#include "content/scenes/dungeon/dungeon_scene.h"

#include <cmath>
#include <string_view>

#include "content/art/effects.h"
#include "content/art/places/landmarks.h"
#include "content/prefabs/combat/enemies.h"
#include "content/prefabs/combat/fixtures.h"
#include "content/prefabs/controller/controller.h"
#include "content/prefabs/pickups/drops.h"
#include "content/prefabs/portals/portals.h"
#include "content/prefabs/story/mission_places.h"
#include "content/scenes/dungeon/crypt.h"
#include "content/windows/raids/raid_windows.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "game/core/data/tags.h"

namespace tide {
namespace {

using namespace palette;
using namespace landmarks;

// See `Furnish` for what the letters stand for.
constexpr std::string_view kPlan[]{
    "     C$C     ",  // The hoard.
    "   *.....*   ",  //
    "   |.....|   ",  //
    "   ...B...   ",  // The boss's hall.
    "   k..=...   ",  //
    "   ...=..k   ",  //
    "   f..=..f   ",  //
    "    ..=..    ",  //
    "     .=.     ",  //
    "    ~~=~~    ",  // The causeway.
    "    ~~T~~    ",  //
    "    ~~=~~    ",  //
    "    *.=.fu   ",  //
    "    k......  ",  //
    "         ..  ",  //
    "         x.  ",  //
    "       we..ew",  // The nest.
    "       .s.S.e",  //
    "       ...s..",  //
    "       c..k.*",  //
    "       ..    ",  //
    "       .^    ",  // The gallery of spikes.
    "    w^...    ",  //
    "    ..^.k    ",  //
    "    ..       ",  //
    " ww...uc     ",  // The tombs.
    " ts....t     ",  //
    " ...s...     ",  //
    " t.....t     ",  //
    " *c....b     ",  //
    "     ..      ",  //
    "     ..      ",  //
    "    w..su    ",  // The cellar.
    "    b....    ",  //
    "    bk..c    ",  //
    "      =      ",  //
    "      =      ",  //
    "    P.=.*    ",  // The way in.
    "    ..=.u    ",  //
    "    ..@..    ",  //
    "    |...|    ",  //
};

constexpr Color kTombStone = Color::Hex(0xA7A3BD);

Prop Tomb() {
    const auto build = [](MeshBuilder& b) {
        b.Paint(kTombStone.Shade(0.8f)).Box({0, 0.3f, 0}, {0.95f, 0.6f, 1.6f});
        // The lid is shifted by 0.05 and turned by 7 degrees, so it lies askew. Its underside is
        // at 0.57, a little inside the chest, which ends at 0.6, so no gap shows.
        b.At({0.05f, 0.68f, 0}, {0, 7, 0}, [&] {
            b.Paint(kTombStone).Box({}, {1.1f, 0.22f, 1.75f}, 0.07f);
            b.Paint(kGold).Box({0, 0.12f, -0.05f}, {0.12f, 0.04f, 1.1f}).Box({0, 0.12f, 0.25f}, {0.5f, 0.04f, 0.12f});
        });
        b.Paint(kBone).Cylinder({0.35f, 0.78f, 0.65f}, 0.07f, 0.22f, 5);
        b.PaintGlow(kFlame).Cone({0.35f, 1.02f, 0.65f}, 0.06f, 0.18f, 4);
    };
    return {SharedMesh("Tomb", build), 0.7f};
}

/// It hangs from the wall to the north of its square.
Prop Cobweb() {
    const auto build = [](MeshBuilder& b) {
        constexpr int kSpokes = 7;
        // A point on the web at that spoke, measured clockwise from the top. Spoke 7 falls on
        // spoke 0 again, which is how `spoke + 1` closes the rings without a special case.
        const auto knot = [](int spoke, float radius) {
            const float angle = 2 * kPi * static_cast<float>(spoke) / kSpokes;
            return Vec3(std::sin(angle), std::cos(angle), 0) * radius;
        };
        b.PaintGlow(kCloth.Shade(0.8f), 0.4f).At({0, 0.9f, 0.4f}, {35, 0, 0}, [&] {
            for (int spoke = 0; spoke < kSpokes; ++spoke) {
                b.Tube({}, knot(spoke, 1.1f), 0.03f, 0, 3);
                for (float radius : {0.4f, 0.75f}) b.Tube(knot(spoke, radius), knot(spoke + 1, radius), 0.025f, 0, 3);
            }
        });
    };
    return {SharedMesh("Cobweb", build)};
}

Prop Hoard() {
    const auto build = [](MeshBuilder& b) {
        // The heap comes first, then six stacks of coins around its foot, each with its own
        // distance and height.
        b.PaintGlow(kGold, 0.45f).Lump({0, 0, 0.3f}, {1, 0.75f, 0.75f}, 0.12f).Around(6, [&](int) {
            b.Cylinder({0, 0, b.Dice().Range(0.8f, 1.0f)}, 0.14f, b.Dice().Range(0.06f, 0.4f), 6);
        });
        b.PaintGlow(kDanger, 0.6f).Lump({0.3f, 0.62f, 0}, Vec3(0.17f), 0, 0);
        b.PaintGlow(kEnergy, 0.6f).Lump({-0.5f, 0.42f, -0.1f}, Vec3(0.14f), 0, 0);
    };
    return {SharedMesh("Hoard", build), 0.6f};
}

void PlaceCrystals(Object& crypt, Vec3 spot) {
    // The heading comes from the position, so it varies between places but is the same at every
    // visit. Squares are 2 apart, which makes a turn of 60 degrees from one row to the next.
    Light& glow = PlaceProp(crypt, Crystals(kEnergy, 0.8f), spot, spot.z * 30).AddChild("Glow", kUp).Add<Light>();
    glow.kind = Light::Kind::Point;
    glow.color = kEnergy;
    glow.intensity = 0.4f;
    glow.range = 3.6f;
}

std::vector<Prefab> Supplies() {
    return {LootPrefab("Apple", 2), LootPrefab("Wood", 3), LootPrefab("Stone", 2), LootPrefab("Iron", 2)};
}

std::vector<Prefab> Treasure() {
    return {LootPrefab("Gold"), LootPrefab("Iron", 3), LootPrefab("Ironplate", 2), LootPrefab("Bomb")};
}

// Ground letters such as '.', '=' and '~' have no case, because BuildCrypt has dealt with them.
// 'T' has none either: its place arrives as `bossTrigger` and is used only for the boss.
void Furnish(Object& crypt, char letter, Vec3 spot, Vec3 bossTrigger) {
    constexpr float kFacingSouth = 180;
    // Two squares wide, while the causeway at the 'T' is one square wide with water on both sides,
    // so it can't be crossed without touching the trigger.
    constexpr Vec3 kTriggerSize{2 * CryptMap::kSquare, 2, 1};
    switch (letter) {
        case '@': Object::Create("StartPos", spot).SetTag(tags::kStartPos); break;
        case 'P': MarkWayHome(Place(HomePortalPrefab(), spot + Vec3(0.8f, 0, -0.1f))); break;
        case 's': Place(EnemyPrefab(Foe::Spider), spot, kFacingSouth); break;
        // The same spider with a strength of 2, scaled up so that the player can tell it apart.
        case 'S': Place(EnemyPrefab(Foe::Spider, {.strength = 2}), spot, kFacingSouth).SetLocalScale(1.3f); break;
        case 'B':
            // The trigger is 2 high, so raising its middle by one unit stands it on the floor.
            MarkLair(PlaceBoss(spot, kFacingSouth, bossTrigger + kUp, kTriggerSize,
                               {.prize = {LootPrefab("Gold", 3), LootPrefab("Ironplate", 3)}}));
            break;
        case '^': Place(SpikeTrapPrefab(), spot); break;
        case 'x': Place(SnareTrapPrefab(), spot); break;
        case 'c': Place(LootCratePrefab(1, Supplies()), spot); break;
        case 'C': Place(LootCratePrefab(2, Treasure()), spot); break;
        case 'b': Place(BreakablePrefab(Breakable::Barrel), spot); break;
        case 'u': Place(BreakablePrefab(Breakable::Urn), spot); break;
        case 'e': Place(BreakablePrefab(Breakable::EggSac), spot); break;
        case 'f': PlaceBrazier(crypt, spot, 5.5f); break;
        case '*': PlaceCrystals(crypt, spot); break;
        // The sine spreads the headings between -50 and 50 degrees without dice, so the bones lie
        // the same way every time.
        case 'k': PlaceProp(crypt, Bones(), spot, std::sin(spot.z) * 50, 1.2f); break;
        case '|': PlaceProp(crypt, BrokenColumn(0, kTombStone), spot, spot.x * 20); break;
        case 't': PlaceProp(crypt, Tomb(), spot); break;
        case 'w': PlaceProp(crypt, Cobweb(), spot); break;
        // The glitter is a child of the hoard, so its place is measured from there and not from
        // the world's origin.
        case '$': Place(effects::Glitter(), kUp, 0, &PlaceProp(crypt, Hoard(), spot)); break;
        default: break;
    }
}

/// Dim and cold, so that the torches tell, but never so dark that a trap is hidden.
void AddGloom() {
    Object& gloom = Object::Create("Gloom");
    gloom.SetRotation(Euler(62, 35, 0));
    gloom.Add<Light>().color = {0.24f, 0.22f, 0.26f};
    Atmosphere& air = gloom.Add<Atmosphere>();
    air.ambientColor = Color::Hex(0x7F7CA6);
    air.fogColor = Color::Hex(0x141223);
    // Squares are 2 wide, so the fog begins 12 squares away and is complete at 24.
    air.fogStart = 24;
    air.fogEnd = 48;
    air.night = 1;
}

void BuildDungeon() {
    // Started here directly, the game has no controller yet, and reads the saves with it.
    PlaceGameController();
    // The map only refers to the plan, which is a constant and stays valid. The map itself is
    // needed no longer than this function runs.
    const CryptMap map(kPlan);
    // Has to come before the furnishing, which attaches its props and lights to the crypt.
    Object& crypt = BuildCrypt(map);
    // Goes from the south, where the way in is, to the hoard in the north, so the start position
    // is placed before the first foe.
    for (int row = map.Rows() - 1; row >= 0; --row) {
        for (int column = 0; column < map.Columns(); ++column) {
            // Looks up the same trigger square for each letter, though only 'B' makes use of it.
            Furnish(crypt, map.At(column, row), map.Center(column, row), map.Find('T'));
        }
    }
    AddGloom();
    AnnouncePlace("place.dungeon", "place.dungeonHint");
}

}  // namespace

// Hands over the function without calling it, so nothing is built until the scene is loaded.
Scene DungeonScene() {
    return {"Dungeon_1", BuildDungeon};
}

}  // namespace tide
