/*
 * Builds the two prefabs that carry the hero through the intro: the airship and the barrel he ends
 * up in. In both, the animated parts hang under a named child, "Hull" or "Afloat", so a clip can
 * rock them while the root keeps the ship's or barrel's place in the world. Clips find their parts
 * by these names, so a renamed child needs its track renamed too. BuildAirship also fills the
 * SpaceShip with the effects, bomb and debris prefabs that it refers to.
 */
#include "content/scenes/intro/airship.h"

#include "content/art/combat/fixture_models.h"
#include "content/art/effects.h"
#include "content/art/figures/figures.h"
#include "content/art/figures/item_models.h"
#include "content/art/palette.h"
#include "content/art/ships/ship_models.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "game/core/data/tags.h"
#include "game/core/intro/space_ship.h"

namespace tide {
namespace {

using namespace palette;

constexpr Vec3 kBalloon{2.5f, 1.9f, -0.2f};  ///< The starboard one.
// Sets both tips of the profile and, in BuildAirship, how far behind the balloon's middle its
// propeller sits, so the two stay joined when it changes.
constexpr float kBalloonHalfLength = 2.4f;

MeshPtr BalloonsMesh() {
    return SharedMesh("AirshipBalloons", [](MeshBuilder& b) {
        const std::vector<Vec2> profile{
            {0, -kBalloonHalfLength}, {0.6f, -1.8f}, {0.92f, -0.8f}, {0.98f, 0}, {0.92f, 0.9f}, {0.62f, 1.8f},
            {0, kBalloonHalfLength}};
        // Only the starboard balloon and its struts are described; mirroring supplies the port
        // side. BuildAirship flips the propeller hub in x to match.
        b.Mirrored([&] {
            // The quarter turn about x lays the lathed shape along the ship, as its axis would
            // otherwise stand upright.
            b.At(kBalloon, {90, 0, 0}, [&] {
                // Each pair of neighbouring points is lathed on its own so that the colour can
                // change between them: seven points give six bands, three of each colour.
                for (std::size_t band = 0; band + 1 < profile.size(); ++band) {
                    b.Paint(band % 2 == 0 ? kFriend : kCloth).Lathe({}, {profile[band], profile[band + 1]}, 10);
                }
                b.Paint(kGold).Around(4, [&](int) {
                    b.Sheet({{0.7f, -1.3f, 0}, {1.25f, -2.2f, 0}, {0.25f, -2.1f, 0}});
                });
            });
            // The upper end adds the balloon's own z of -0.2, so the struts lean slightly aft: the
            // one that starts at -0.9 ends at -1.1.
            for (float z : {-0.9f, 0.8f})
                b.Paint(kWoodDark).Beam({0.7f, 0.6f, z}, kBalloon + Vec3(0, -0.4f, z), {0.16f, 0.16f});
        });
    });
}

MeshPtr PropellerMesh() {
    return SharedMesh("Propeller", [](MeshBuilder& b) {
        b.Paint(kGold).Sphere({}, 0.18f, 6);
        for (float angle : {0.0f, 120.0f, 240.0f}) {
            b.At({}, {0, 0, angle}, [&] { b.Paint(kWoodLight).TaperedBox({}, {0.1f, 0.06f}, {0.34f, 0.06f}, 0.85f); });
        }
    });
}

// "Moored" has no clip, so the ship hangs still until the "Fly" trigger is set.
StateMachine FlightMachine() {
    constexpr float kRoll = 3;
    Clip fly(kRoll);
    // The first and last keys are equal, which keeps the loop free of a jump.
    fly.Loop().Rotation("Hull", {{0, {0, 0, -3}}, {kRoll / 2, {-2, 0, 3}}, {kRoll, {0, 0, -3}}});
    for (const char* propeller : {"Port", "Starboard"}) {
        // Eight whole turns in 3 seconds, or 960 degrees a second. A whole number of turns hides
        // the seam of the loop, and linear easing keeps the speed from pulsing.
        fly.Rotation(propeller, {{0, {}}, {kRoll, {0, 0, 8 * 360}, Ease::Linear}});
    }
    StateMachine machine;
    machine.Add("Moored");
    machine.Add("Fly", std::move(fly));
    machine.From("Moored", "Fly").On("Fly");
    return machine;
}

// Wraps a prefab without changing it, as the lambda holds a copy. The scale is set before the
// inner builder runs, so a builder that sets its root's scale would override it.
Prefab Scaled(Prefab prefab, float scale) {
    return {prefab.name, [prefab, scale](Object& root) {
                root.SetLocalScale(scale);
                prefab.build(root);
            }};
}

/// It falls for a second, which is how long the island's parts wait.
Prefab FallingBombPrefab() {
    // The lifetime of 1 second goes with kBombDrop in the intro scene, which is the height lost in
    // that time. Change them together.
    return {"IntroBomb", [](Object& root) {
                AddModel(root, "Model", ItemMesh("Bomb")).object().SetLocalScale(2);
                Place(effects::Smoke(), {}, 0, &root).SetLocalScale(0.5f);
                root.Add<RigidBody>();
                Destroy(root, 1);
            }};
}

// One small sphere serves as the collider for each mesh, whatever its shape, and the angular drag
// calms the tumbling.
Prefab FlotsamPrefab(MeshPtr mesh, float scale) {
    return {"Flotsam", [mesh, scale](Object& root) {
                root.SetLocalScale(scale);
                root.SetLayer(layers::kDebris);
                root.Add<MeshRenderer>(mesh);
                root.Add<SphereCollider>(0.1f);
                root.Add<RigidBody>().angularDrag = 3;
            }};
}

void BuildAirship(Object& root) {
    const ShipModel gull = ModelShip(ShipLook::Gull);
    Object& hull = AddModel(root, "Hull", gull.mesh).object();
    AddModel(hull, "Balloons", BalloonsMesh());
    // Comes to {2.5, 1.9, -2.6}, the rear tip of the starboard balloon.
    const Vec3 hub = kBalloon - kForward * kBalloonHalfLength;
    AddModel(hull, "Starboard", PropellerMesh(), hub);
    AddModel(hull, "Port", PropellerMesh(), hub * Vec3(-1, 1, 1));
    // Relies on the model having at least one gun port, whose height gives the height of the deck.
    Object& helm = hull.AddChild("Helm", {0.35f, gull.gunPorts.front().y, -gull.length * 0.1f});

    BuildHero(helm);

    root.SetTag(tags::kPlayer);
    root.Add<BoxCollider>(Vec3(gull.beam, 0.6f, gull.length * 0.3f)).SetTrigger();
    SpaceShip& ship = root.Add<SpaceShip>();
    ship.parentGo = root;
    // Kinematic while IntroStory moves the ship by hand; the story makes the body dynamic when the
    // ship is shot down.
    ship.rb = root.Add<RigidBody>(Motion::Kinematic);
    ship.animator = root.Add<Animator>(FlightMachine());
    // Has to follow the assembly of the whole hull, hero included. Whatever is hung on it later,
    // such as the flame below, is not in the list.
    for (Renderer* part : hull.GetAllInChildren<Renderer>()) ship.mesh.emplace_back(part);

    ship.bombPrefab = FallingBombPrefab();
    ship.bombThrowingPos = root.AddChild("BombBay");
    ship.flyParticle = effects::Attach(effects::Contrail(), root, {0, 0.4f, -gull.length / 2});
    ship.flameParticle = effects::Attach(effects::Fire(), hull, kBalloon + kUp * 0.6f);
    ship.flameParticle->object().SetLocalScale(2.6f);
    ship.explosion = effects::Explosion();
    ship.waterBlast = Scaled(effects::Splash(), 3.5f);
    // Seven planks, then one each of barrel, log and propeller: ten pieces in all.
    ship.destroyedParts.assign(7, FlotsamPrefab(PlankMesh(), 1.7f));
    ship.destroyedParts.insert(
        ship.destroyedParts.end(),
        {FlotsamPrefab(BarrelMesh(), 0.8f), FlotsamPrefab(LogMesh(), 1.2f), FlotsamPrefab(PropellerMesh(), 1)});
}

}  // namespace

Prefab AirshipPrefab() {
    return {"Airship", BuildAirship};
}

Prefab CastawayPrefab() {
    const auto build = [](Object& root) {
        Object& afloat = root.AddChild("Afloat", kUp * -0.75f);
        AddModel(afloat, "Barrel", BarrelMesh()).object().SetLocalScale(Vec3(1.5f, 0.85f, 1.5f));
        BuildHero(afloat.AddChild("Seat", kUp * 0.35f));
        Place(effects::Splash(), {}, 0, &root);

        StateMachine machine;
        // OutBack overshoots before it settles, so the barrel pops out of the water.
        machine.Add("Surface", Clip(0.7f).Position("Afloat", {{0, kUp * -2.5f}, {0.7f, {}, Ease::OutBack}}));
        // Starts and ends level, so it follows "Surface" without a twist and repeats without a
        // jump.
        machine.Add("Bob",
                    Clip(2.4f).Loop().Rotation("Afloat", {{0, {}}, {0.6f, {0, 0, 8}}, {1.8f, {0, 0, -8}}, {2.4f, {}}}));
        machine.From("Surface", "Bob").After();
        root.Add<Animator>(std::move(machine));
    };
    return {"Castaway", build};
}

}  // namespace tide
