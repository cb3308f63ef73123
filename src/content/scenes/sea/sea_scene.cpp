/*
 * Builds the sea battle: the game controller, then the water with its rocks and flotsam, then the
 * spawn points and the battle itself. The controller must come first, because PlaceBattle takes
 * the enemy ship prefabs and the camera's target group from it. Rocks and flotsam stand at fixed
 * places from two tables, and their turns follow from index or position, so the layout is the same
 * each time.
 */
#include "content/scenes/sea/sea_scene.h"

#include <string>

#include "content/art/palette.h"
#include "content/prefabs/controller/controller.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/water.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/tags.h"
#include "game/sea/battle/sea_battle_controller.h"
#include "game/sea/battle/ship_battle_camera_controller.h"
#include "game/sea/data/ship_data.h"
#include "game/sea/ships/floating.h"

namespace tide {
namespace {

using namespace palette;

struct Skerry {
    Vec2 place;
    float radius;
};

/// The middle stays clear for the fight.
constexpr Skerry kSkerries[] = {{{-25, -24}, 3.4f}, {{23, -17}, 2.6f}, {{-29, 9}, 2.4f},   {{28, 16}, 3.6f},
                                {{-13, 35}, 3.0f},  {{14, -46}, 3.2f}, {{-11, -52}, 2.2f}, {{17, 46}, 2.4f},
                                {{48, -6}, 3.0f},   {{-50, -9}, 3.6f}, {{-40, 38}, 3.2f},  {{44, -42}, 3.4f},
                                {{-43, -50}, 2.8f}, {{46, 52}, 3.0f},  {{-6, 68}, 3.6f},   {{2, -76}, 3.0f}};
constexpr Vec2 kFlotsam[] = {{-9, -19}, {12, -27}, {-18, 14}, {15, 25}, {36, 2}, {-35, -32}, {3, 40}, {-22, -40}};
// Looks go round by index, so the sixteen rocks need only three meshes.
constexpr int kSkerryLooks = 3;

void ModelSkerry(MeshBuilder& b, int look) {
    // Seeding with the look makes every build of that look roll the same shape. The sizes below
    // are for a rock of radius about 1, as each object is later scaled by its own radius.
    b.Dice() = RandomSource(look);
    const float height = 1.1f + 0.35f * static_cast<float>(look);
    b.Paint(kSand, 0.03f).Lump({}, {1.2f, 0.14f, 1.2f}, 0.1f, 2);
    b.PaintFade(kStoneDark, 0, kStoneLight, height, 0.06f).Lump({0, height * 0.4f, 0}, {0.72f, height * 0.7f, 0.72f});
    b.Paint(kGrass, 0.05f).Lump({0, height * 0.92f, 0}, {0.56f, 0.2f, 0.56f});
    b.Around(3, [&](int) {
        const float size = b.Dice().Range(0.25f, 0.45f);
        b.Paint(kStone, 0.06f).Lump({0.75f, 0.1f, b.Dice().Range(-0.3f, 0.3f)}, {size, size * 1.3f, size}, 0.2f, 0);
    });
}

void ModelFlotsam(MeshBuilder& b) {
    // The lathed wood and its two iron bands tip together by 72 degrees; the beam is drawn outside
    // the block and keeps its own direction.
    b.At({}, {72, 0, 0}, [&] {
        b.Paint(kWood, 0.05f).Lathe({}, {{0.45f, -0.7f}, {0.6f, 0}, {0.45f, 0.7f}}, 7);
        b.Paint(kIronDark).Cylinder({0, -0.45f, 0}, 0.56f, 0.1f, 7).Cylinder({0, 0.35f, 0}, 0.56f, 0.1f, 7);
    });
    b.Paint(kDriftwood).Beam({1, 0.05f, -0.8f}, {2, 0.05f, 1}, {0.4f, 0.14f});
}

void PlaceOpenWater() {
    constexpr Vec3 kExtent{4000, 4, 4000};
    Object& sea = Object::Create("Sea");
    sea.SetTag(tags::kWater);
    sea.SetLayer(layers::kWater);
    // Sunk by half its height, so the top face lies at y = 0 and the box reaches down to -4.
    sea.Add<BoxCollider>(kExtent, kUp * (-kExtent.y / 2));
    // Lets ships dip below y = 0 without the water box pushing them out.
    Physics::SetLayersCollide(layers::kShip, layers::kWater, false);
    Water& water = sea.Add<Water>();

    // The camera stands far off here, so the haze begins late.
    Atmosphere& air = sea.Add<Atmosphere>();
    air.fogStart = 130;
    air.fogEnd = 340;

    for (int index = 0; const auto& [place, radius] : kSkerries) {
        const int look = index % kSkerryLooks;
        Object& rock = Object::Create("Skerry", {place.x, 0, place.y});
        // The index steps on here, after the look was taken from it, so both use the same number:
        // the fifth rock has index 4, look 1 and a turn of 308 degrees.
        rock.SetLocalRotation(Euler(0, 77 * static_cast<float>(index++), 0));
        rock.SetLocalScale(radius);
        rock.Add<MeshRenderer>(SharedMesh("Skerry " + std::to_string(look), [look](auto& b) { ModelSkerry(b, look); }));
        rock.Add<CapsuleCollider>(0.9f, 4);
        water.AddRoundShore(place, radius * 1.1f);
    }
    for (const Vec2& place : kFlotsam) {
        Object& flotsam = Object::Create("Flotsam", {place.x, 0, place.y});
        flotsam.SetLocalRotation(Euler(0, place.x * place.y, 0));
        flotsam.Add<MeshRenderer>(SharedMesh("Flotsam", ModelFlotsam));
        ShipFloat& bobbing = flotsam.Add<ShipFloat>();
        bobbing.floatAmplitude = 0.1f;
        bobbing.rotationAmplitude = 14;
    }
}

void PlaceBattle(GamePlayController& game) {
    Object::Create("ShipSpawnPoint", {0, 0, -26});

    SeaBattleController& battle = Object::Create("SeaBattle").Add<SeaBattleController>();
    // The two lists run in parallel, so each call adds one spawn point and one prefab at the same
    // index. The id must name a ship in the database, since the result is dereferenced at once.
    const auto addEnemy = [&](std::string_view shipID, Vec3 place) {
        Object& point = battle.object().AddChild("EnemySpawnPoint", place);
        point.SetLocalRotation(Euler(0, 180, 0));
        battle.enemyShipSpawnPoints.emplace_back(point);
        battle.enemyShipPrefabs.push_back(game.shipDatabase->GetShipByID(shipID)->shipPrefab);
    };
    addEnemy("cutter", {-8, 0, 16});
    addEnemy("flagship", {7, 0, 28});

    ShipBattleCameraController& framing = battle.object().Add<ShipBattleCameraController>();
    framing.targetGroup = game.cameraManager->battleTargetGroup;
    framing.playerRadius = 10;
    framing.enemyRadius = 8;
    game.cameraManager->shipBattleCameraController = framing;
}

}  // namespace

Scene SeaScene() {
    return {"SeaScenes_1", [] {
                GamePlayController& game = PlaceGameController();
                PlaceOpenWater();
                PlaceBattle(game);
            }};
}

}  // namespace tide
