/*
 * Sets the stage for the bombing run and wires its actors together. BuildIntro lays out the
 * island, sea, controller, airship and camera, then two camps and a battery further along the
 * ship's course, and last the IntroStory that plays it all. The ship, its controller and the story
 * refer to each other, so the links made here must be in place before the story starts. The camps
 * fill lists on the controller and the ship, where the order of the calls is the order of the
 * entries.
 */
#include "content/scenes/intro/intro_scene.h"

#include <array>

#include "content/art/combat/fixture_models.h"
#include "content/art/combat/turret_models.h"
#include "content/art/effects.h"
#include "content/art/places/landmarks.h"
#include "content/art/ships/ship_models.h"
#include "content/art/terrain/island.h"
#include "content/prefabs/combat/enemies.h"
#include "content/prefabs/combat/fixtures.h"
#include "content/prefabs/controller/core_services.h"
#include "content/prefabs/controller/sound.h"
#include "content/scenes/intro/airship.h"
#include "content/scenes/intro/intro_story.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "game/core/data/tags.h"
#include "game/core/intro/intro_controller.h"
#include "game/core/intro/space_ship.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/towers/cannon_script.h"

namespace tide {
namespace {

using namespace landmarks;

// PrepareIsland and BuildIsland are both given this name together with Plan, so that they speak of
// the same island.
constexpr const char* kIsland = "RaiderCove";
// Shared by the island plan, the sea's collider and the moored flagship, so that all three agree
// on where the water is.
constexpr float kSeaLevel = -0.9f;
/// The ship keeps to the coast, clear of the camera's close looks.
constexpr Vec3 kShipStart{-6.5f, 6, -16};
// The ship starts at z -16 and flies up z, so it meets the camps at 2 and 19 and then the battery
// at 36.
constexpr std::array<Vec3, 2> kCamps{{{0, 0, 2}, {0, 0, 19}}};
constexpr Vec3 kBattery{1, 0, 36};
/// How far a bomb drops in its second of flight; it is aimed that much too high.
constexpr float kBombDrop = 4.9f;

IslandPlan Plan() {
    IslandPlan plan(themes::Jungle());
    plan.seed = 8;
    plan.seaLevel = kSeaLevel;
    plan.land.Circle(OnMap(kCamps[0]), 7.5f).Circle(OnMap(kCamps[1]), 7.5f).Circle(OnMap(kBattery), 5);
    plan.land.Trail({{0, 0}, {2, 10}, {0, 19}, {3, 28}, {1, 36}}, 8);
    plan.sand.Circle({-2, -6}, 5).Circle({-6, 11}, 4).Circle({-4, 28}, 4);
    // Follows the bends of the land trail above, at {2, 10} and {3, 28}. Move a bend in one and
    // the other must follow, or the path leaves the middle of the land.
    plan.paths.Trail({{0, 2}, {2, 10}, {0, 19}, {3, 28}, {1, 35}}, 2).Circle(OnMap(kBattery), 2.6f);
    for (Vec3 camp : kCamps) {
        plan.paths.Circle(OnMap(camp), 3.8f);
        plan.open.Circle(OnMap(camp) + Vec2(2, -5), 5);
    }
    plan.open.Circle(OnMap(kBattery) + Vec2(2, -4), 4);
    return plan;
}

/// Something for the bombs, and the burning wreck that it leaves.
void AddPart(IntroController& intro, const MeshPtr& mesh, Vec3 place, float scale) {
    // Each call adds one entry here and one to the explosions below. The lists must stay in step,
    // so that a part and its blast have the same index.
    intro.islandBases.emplace_back(PlaceProp(intro.object(), {mesh}, place, 0, scale));
    ParticleEffect& blast = effects::Attach(effects::Explosion(), intro.object(), place);
    // The blast is left switched off at the end, so activating its object is all it takes to set
    // it off. The wreck, fire and smoke are its children and appear with it.
    blast.playOnEnable = true;
    blast.object().SetLocalScale(0.75f);
    AddModel(blast.object(), "Wreck", WreckMesh()).object().SetLocalScale(1.4f);
    Place(effects::Fire(), kUp * 0.6f, 0, &blast.object()).SetLocalScale(1.7f);
    Place(effects::Smoke(palette::kSmoke), kUp, 0, &blast.object());
    blast.object().SetActive(false);
    intro.explosions.emplace_back(blast);
}

/// Five parts, of which the one listed last goes first.
void PlaceCamp(IntroController& intro, SpaceShip& ship, Vec3 middle, const MeshPtr& hall) {
    // The camps are placed in turn, so the first holds entries 0 to 4 of both lists and the second
    // 5 to 9.
    AddPart(intro, hall, middle + Vec3(-1.2f, 0, 3), 0.85f);
    AddPart(intro, Watchtower().mesh, middle + Vec3(2, 0, 3.2f), 0.8f);
    AddPart(intro, RaiderTentMesh(), middle + Vec3(-2.8f, 0, -0.6f), 0.75f);
    AddPart(intro, BarrelMesh(), middle + Vec3(2.2f, 0, 0), 1.1f);
    AddPart(intro, LootCrateMesh(), middle + Vec3(0, 0, -0.6f), 1.1f);
    PlaceProp(intro.object(), Banner(), middle + Vec3(4, 0, 2));
    PlaceProp(intro.object(), WeaponRack(), middle + Vec3(-1.2f, 0, -3.2f), 20);

    // The bomb loses 4.9 on its way, so aiming that far above the middle brings it down at ground
    // level.
    Object& aim = Object::Create("BombDestination", middle + kUp * kBombDrop);
    // Takes the extra height off again: 4.9 + 0.8 - 4.9 leaves this point 0.8 above the ground,
    // and 0.8 past the middle.
    aim.AddChild("Watched", {0, 0.8f - kBombDrop, 0.8f});
    ship.bombDestination.emplace_back(aim);
}

// Returns the captain, whom BuildIntro hands to the story as the one the camera turns to.
Object& PlaceBattery(Object& scenery) {
    for (Vec3 offset : {Vec3(-2.2f, 0, 0), Vec3(1.4f, 0, 2)}) {
        // The prefab must carry its CannonScript on the root, since the result is dereferenced
        // unchecked.
        auto& turret = *Place(BallistaTurretPrefab(), kBattery + offset).Get<CannonScript>();
        turret.cannonType = CannonScript::CannonType::IntroCannon;
        turret.fov = 17 * 17;
        turret.canvas->SetActive(false);
    }
    PlaceProp(scenery, Banner(), kBattery + Vec3(-1, 0, 2.6f));
    PlaceProp(scenery, ShotPile(), kBattery + Vec3(2.2f, 0, 0));
    PlaceProp(scenery, {ModelShip(ShipLook::Flagship).mesh}, {-17, kSeaLevel, 30}, 10);
    // Turned almost right round, to look back down the course at the oncoming ship.
    return Place(RaiderCaptainPrefab(), kBattery + Vec3(0.3f, 0, -0.5f), 175);
}

/// What the ship crashes into and its wreckage floats on.
void PlaceSeaSurface() {
    constexpr float kThickness = 2;
    // The centre lies half the thickness below sea level, at -1.9, which brings the top face to
    // exactly -0.9.
    Object& sea = Object::Create("SeaSurface", kUp * (kSeaLevel - kThickness / 2));
    // Tagged and layered as ground, so contact with the water counts as contact with land.
    sea.SetTag(tags::kGround);
    sea.SetLayer(layers::kGround);
    sea.Add<BoxCollider>(Vec3(60, kThickness, 200));
}

VirtualCamera& PlaceCamera(Object& ship) {
    VirtualCamera& camera = Object::Create("IntroCamera").Add<VirtualCamera>();
    camera.object().SetRotation(Euler(40, -28, 0));
    camera.follow = ship;
    camera.fieldOfView = 66;
    camera.damping = 0.6f;
    return camera;
}

void BuildIntro() {
    PlaceLocalization();
    Object& island = BuildIsland(kIsland, Plan);
    AddDaylight(themes::Meadow());
    PlaceSeaSurface();

    IntroController& intro = Object::Create("Intro").Add<IntroController>();
    SpaceShip& ship = *Place(AirshipPrefab(), kShipStart).Get<SpaceShip>();
    // The story reaches the sound manager and the camera moves only through this link, so it must
    // be set before the story starts.
    ship.introController = intro;
    intro.soundManager = AddSoundManager(intro.object());
    intro.vCamera = PlaceCamera(ship.object());
    intro.transitionGo = intro.object().AddChild("Transition");
    // Needs both the controller and the ship, as each camp adds its parts to the one and its bomb
    // destination to the other.
    PlaceCamp(intro, ship, kCamps[0], RaiderTentMesh());
    PlaceCamp(intro, ship, kCamps[1], StrongholdMesh());

    IntroStory& story = Object::Create("Story").Add<IntroStory>();
    story.ship = ship;
    story.castaway = CastawayPrefab();
    story.captain = PlaceBattery(island);
    // Must be done before the story starts, because Tell writes into the caption bar and Leave
    // uses the loading window made here.
    story.BuildScreen();
}

}  // namespace

Scene IntroScene() {
    return {"Intro", BuildIntro, {[] { PrepareIsland(kIsland, Plan); }}};
}

}  // namespace tide
