/*
 * Turns the data of ships and cannons into prefabs. `DressShips` matches each ship type to a model
 * by its ID and gives it a builder, which runs when the ship is spawned. The builders for both
 * sides go through `FitOut` for the body, the dressing, the fires and the gun mounts; an enemy
 * then gets a cannon on two of the mounts, while a player's ship only keeps the list. The builders
 * refer to the ship and item data instead of copying it, so that data must outlive them and must
 * not move in memory.
 */
#include "content/prefabs/sea/ships.h"

#include <map>
#include <string>

#include "content/art/effects.h"
#include "content/art/ships/ship_models.h"
#include "content/windows/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/tags.h"
#include "game/sea/ships/enemy_ship_controller.h"
#include "game/sea/ships/ship_bomb_script.h"
#include "game/sea/ships/ship_cannon_controller.h"
#include "game/sea/ships/ship_controller.h"
#include "game/sea/ships/ship_dressing.h"

namespace tide {
namespace {

// Keyed by `shipID`. A new ship in the data needs an entry here, or it is left without picture and
// prefab.
const std::map<std::string, ShipLook> kShipLooks{{"gull", ShipLook::Gull},
                                                 {"petrel", ShipLook::Petrel},
                                                 {"albatross", ShipLook::Albatross},
                                                 {"cutter", ShipLook::Cutter},
                                                 {"flagship", ShipLook::Flagship}};
const std::map<std::string, CannonLook> kCannonLooks{
    {"IronCannon", CannonLook::Iron}, {"SwivelGun", CannonLook::Swivel}, {"HeavyCannon", CannonLook::Heavy}};

constexpr float kBarrelElevation = 10;
constexpr float kHullHeight = 4;

/// An effect at another size, upright however it is spawned.
Prefab Scaled(Prefab effect, float scale, float lift = 0) {
    // Rotation, lift and scale are set before the effect is built on the same root. The lift is
    // added as it stands, not multiplied by the scale.
    return {effect.name, [effect, scale, lift](Object& root) {
                root.SetRotation({});
                root.Move(kUp * lift);
                root.SetLocalScale(scale);
                effect.build(root);
            }};
}

Prefab Shell() {
    return {"Shell", [](Object& root) {
                root.Add<MeshRenderer>(CannonballMesh());
                root.Add<SphereCollider>(0.3f);
                root.Add<RigidBody>();
                Place(Scaled(effects::SwingTrail(), 3), {}, 0, &root);
                ShipBombScript& shell = root.Add<ShipBombScript>();
                // These two are only stored as prefabs for the script, unlike the trail, which is
                // built as a child at once.
                shell.explosion = Scaled(effects::Explosion(), 0.8f);
                shell.waterSplash = Scaled(effects::Splash(), 1.6f, -0.3f);
            }};
}

StateMachine Recoil() {
    // The barrel jumps back by 0.5 within 0.05 seconds and takes the rest of the half second to
    // return. The offset is in the space of the tilted cradle, so the recoil runs along the
    // barrel.
    StateMachine machine;
    machine.Add("Ready");
    machine.Add(
        "Shoot",
        Clip(0.5f).Position("Barrel", {{0, {}}, {0.05f, {0, 0, -0.5f}, Ease::Out}, {0.5f, {}}}).Event(0, "Blast"));
    // A shot during the recoil starts the clip over without blending, so its "Blast" event at time
    // 0 fires again for that shot.
    machine.FromAny("Shoot").On("Shoot").Restart().Fade(0);
    machine.From("Shoot", "Ready").After();
    return machine;
}

Prefab Cannon(const ItemData_Scriptable& item, CannonLook look) {
    return {item.itemName, [&item, look](Object& root) {
                const CannonModel model = ModelCannon(look);
                // The parts are nested: the carriage holds the cradle, and the cradle holds the
                // barrel and the fire point. Turning the swivel therefore aims them all.
                Object& swivel = AddModel(root, "Carriage", model.carriage).object();
                Object& cradle = swivel.AddChild("Cradle", kUp * model.trunnionHeight);
                // A negative angle about x raises the muzzle. For each unit of muzzle reach, the
                // fire point ends up about 0.17 above the trunnions.
                cradle.SetLocalRotation(Euler(-kBarrelElevation, 0, 0));
                AddModel(cradle, "Barrel", model.barrel);

                ShipCannonController& cannon = root.Add<ShipCannonController>();
                cannon.cannonType = look == CannonLook::Swivel ? CannonType::Turret : CannonType::Cannon;
                cannon.cannonDataScriptable = &item;
                cannon.cannon = root;
                cannon.swivel = swivel;
                cannon.firePoint = cradle.AddChild("FirePoint", kForward * model.muzzleReach);
                cannon.projectilePrefab = Shell();
                cannon.animator = root.Add<Animator>(Recoil());
                // Flash and smoke are attached once and played again at each "Blast", so no shot
                // has to spawn them.
                for (const Prefab& blast : {Scaled(effects::MuzzleFlash(), 3.5f), Scaled(effects::Poof(), 0.8f)}) {
                    ParticleEffect& effect = effects::Attach(blast, *cannon.firePoint);
                    // `Scaled` has set the effect upright in the world; this turns it back to
                    // point along the barrel.
                    effect.object().SetLocalRotation({});
                    cannon.animator->Bind("Blast", &effect, &ParticleEffect::Play);
                }
            }};
}

void AddBody(Object& root, const ShipModel& model) {
    root.SetLayer(layers::kShip);
    // The center is raised by half the height, so the box stands on the root's origin and reaches
    // up to 4.
    root.Add<BoxCollider>(Vec3(model.beam, kHullHeight, model.length), kUp * (kHullHeight / 2));
    RigidBody& body = root.Add<RigidBody>();
    body.useGravity = false;
    body.drag = 3;
    body.friction = 0;
    // Neither collisions nor gravity can sink, lift, tip or turn a ship. Physics only pushes it
    // across the water, and any turning has to be set from code.
    body.freezePosition = {.y = true};
    body.freezeRotation = kAllAxes;
}

void AddDressing(Object& root, const ShipModel& model, Tone tone) {
    ShipDressing& dressing = root.Add<ShipDressing>();
    // Shares of the ship's length from its middle: on a ship 10 long, the wakes lie 4.2 behind it
    // and 3 ahead.
    for (const float along : {-0.42f, 0.3f}) {
        dressing.wake.emplace_back(
            effects::Attach(Scaled(effects::Wake(), 1.7f), root, kForward * (model.length * along)));
    }
    // Measured from the top of the mesh, so that the bar clears the tallest part of any model.
    Object& overhead = AddWorldCanvas(root, "Overhead", kUp * (model.mesh->bounds.max.y + 1.5f), {64, 14});
    overhead.Get<Canvas>()->unitSize = 0.09f;
    dressing.overhead = overhead;
    dressing.healthBar = AddBar(overhead, "Health", Filling(), tone);
    dressing.targetMark = AddIcon(overhead, "target", Centered(Pin::kTop, {0, 17}, {30, 30})).object();
    dressing.targetMark->Add<IdleMotion>(IdleMotion::Kind::Pulse);
    dressing.wreckOffset = {0, -0.9f, 0};
    dressing.wreckRotation = Euler(-9, 0, 22);
}

/// Everything that the ships of both sides have. Returns the mounting points of the cannons.
std::vector<Ref<Object>> FitOut(Ship& ship, const ShipData_Scriptable& type, const ShipModel& model) {
    Object& root = ship.object();
    AddBody(root, model);
    // `shipType` must already be right when `FitOut` is called, since the color of the health bar
    // is chosen from it here.
    AddDressing(root, model, ship.shipType == ShipType::PlayerShip ? Tone::Green : Tone::Red);
    // Set before the fires and mounts below, which become its children and so follow every
    // movement of the model, while the collider stays with the root.
    ship.visualRoot = AddModel(root, "Model", model.mesh).object();
    ship.maxSpeed = type.moveSpeed;
    ship.rotationSpeed = type.rotationSpeed;
    ship.swayAmplitude = 2;
    ship.swayFrequency = 1.4f;
    ship.destructionEffect = Scaled(effects::Explosion(), 2.2f);
    // Only the place along the hull grows with the length; the offsets sideways and upward are the
    // same for every ship.
    for (const Vec3& spot : {Vec3(0.4f, 1.5f, 0.25f * model.length), Vec3(-0.3f, 2.4f, -0.38f * model.length)}) {
        Object& fire = ship.visualRoot->AddChild("Fire", spot);
        Place(Scaled(effects::Fire(), 2.6f), {}, 0, &fire);
        Place(Scaled(effects::Smoke(palette::kSmoke), 2.6f), kUp * 2.0f, 0, &fire);
        // Each fire is built in advance but switched off, so a new ship does not burn.
        fire.SetActive(false);
        ship.firePlaces.emplace_back(fire);
    }

    std::vector<Ref<Object>> mounts;
    for (const Vec3& port : model.gunPorts) {
        mounts.emplace_back(ship.visualRoot->AddChild("CannonPoint", port));
        // Guns face outward: a port at positive x is turned to the right, and any other, even one
        // at exactly 0, to the left. The mounts keep the order of `gunPorts`.
        mounts.back()->SetLocalRotation(Euler(0, port.x > 0 ? 90 : -90, 0));
    }
    return mounts;
}

void BuildPlayerShip(Object& root, const ShipData_Scriptable& type, ShipLook look) {
    root.SetTag(tags::kPlayerShip);
    ShipController& ship = root.Add<ShipController>();
    ship.cannonPoints = FitOut(ship, type, ModelShip(look));
    ship.maxHealth = static_cast<float>(type.maxHealth);
    ship.acceleration = 4;
    ship.damageEffect = Scaled(effects::Chips(palette::kWood), 2.5f, 1.5f);
}

void BuildEnemyShip(Object& root, ShipData_Scriptable& type, ShipLook look) {
    root.SetTag(tags::kEnemyShip);
    EnemyShipController& ship = root.Add<EnemyShipController>();
    ship.shipData = &type;
    const std::vector<Ref<Object>> mounts = FitOut(ship, type, ModelShip(look));
    const bool isFlagship = look == ShipLook::Flagship;
    const Prefab cannon = Cannon(type.builtInCannon, isFlagship ? CannonLook::Heavy : CannonLook::Iron);
    // The model of an enemy must have at least two gun ports, the right one first.
    ship.rightCannon = Place(cannon, {}, 0, mounts[0]).Get<ShipCannonController>();
    ship.leftCannon = Place(cannon, {}, 0, mounts[1]).Get<ShipCannonController>();
    ship.avoidDistance = 3;
    // A raider that changed station often would keep crossing the guns of a ship that sits still.
    ship.maxStandingTime = 15;
    // The first stations lie apart, so that the two do not foul each other.
    ship.attackPosition = isFlagship ? Vec3(8, 0, 6) : Vec3(-8, 0, -4);
}

}  // namespace

void DressShips(AllShipsData& ships, AllItemsData& items) {
    // By reference, because the prefab below captures `type` and has to reach the entry in the
    // database.
    for (ShipData_Scriptable& type : ships.ships) {
        const auto known = kShipLooks.find(type.shipID);
        if (known == kShipLooks.end()) {
            Log::Error("ships.json: there is no model for the ship \"{}\".", type.shipID);
            continue;
        }
        const ShipLook look = known->second;
        // The side is read from the data: a built-in cannon that does damage makes an enemy. A
        // ship meant for the player must leave that damage at 0.
        const bool isEnemy = type.builtInCannon.baseDamage > 0;
        // The two angles lie 50 degrees to either side of 180, so the pictures of the two sides
        // face opposite ways.
        const PictureView view{.size = 256, .angles = {14, isEnemy ? 130 : 230, 0}, .outline = palette::kInk};
        type.shipIcon = Sprite("Ship " + type.shipID, PictureOf(ModelShip(look).mesh, view));
        type.shipPrefab = {type.shipName, [&type, look, isEnemy](Object& root) {
                               isEnemy ? BuildEnemyShip(root, type, look) : BuildPlayerShip(root, type, look);
                           }};
    }
    for (const auto& [name, look] : kCannonLooks) {
        // A cannon name that the item data lacks is skipped without a message.
        if (ItemData_Scriptable* item = items.GetItemByName(name)) item->itemPrefab = Cannon(*item, look);
    }
}

}  // namespace tide
