/*
 * Builds the raider ship from nested objects, so that each motion has a transform of its own: the
 * root sets the ship's place, the vessel under it is turned by Helm, and the hull within the
 * vessel rocks with the swell. EvilShipScript, on the root, is given the turret, the muzzle, the
 * captain and two prefabs, one for the shot and one for the blaze. Once made, those two run by
 * themselves, each in a coroutine that starts with its component and destroys the component's
 * object at the end.
 */
#include "content/prefabs/tutorial/raider_ship.h"

#include <algorithm>
#include <utility>

#include "content/art/effects.h"
#include "content/art/figures/figures.h"
#include "content/art/palette.h"
#include "content/art/ships/ship_models.h"
#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "game/quests/tutorial/evil_ship_script.h"

namespace tide {
namespace {

constexpr Vec3 kTurretPlace{0, 1.2f, 3.3f};
constexpr Vec3 kCaptainPlace{0, 1.4f, -3.7f};
// The share of the remaining turn that is made per second, not an angle: a frame of 0.02 s closes
// 0.028 of the gap, so the ship turns fast at first and then settles.
constexpr float kTurnRate = 1.4f;
constexpr float kShotSeconds = 2;
constexpr float kShotHeight = 7;
constexpr float kBurnSeconds = 9;

/// Brings the bow round to wherever the ship is being moved, and at rest lays it broadside to its prey.
class Helm : public Component {
public:
    explicit Helm(Vec3 prey) : prey_(prey) {}

private:
    // Without this the first frame would take the whole way from the world's origin as the ship's
    // course.
    void OnStart() override { last_ = object().Position(); }

    void OnFrame() override {
        const Vec3 here = object().Position();
        // The exchange yields the former position and stores the new one in the same step. Height
        // is flattened out, so rising or sinking does not count as a course.
        Vec3 course = Flat(here - std::exchange(last_, here));
        if (course == Vec3()) {
            // At rest, the line to the prey turned by a quarter gives a broadside heading.
            course = Euler(0, 90, 0) * Flat(prey_ - here);
            // Of the two broadsides this picks the one nearer to the present heading, so the ship
            // at rest has no more than 90 degrees to turn.
            if (Dot(course, object().Forward()) < 0) course = -course;
        }
        // The cap of 1 matters for frames longer than about 0.7 s, which would otherwise carry the
        // turn past its goal.
        object().SetRotation(
            Slerp(object().Rotation(), LookRotation(course), std::min(Time::Delta() * kTurnRate, 1.0f)));
    }

    Vec3 prey_;
    Vec3 last_;
};

class CannonShot : public Component {
public:
    explicit CannonShot(Vec3 target) : target_(target) {}

private:
    void OnStart() override { Start(Fly()); }

    Routine Fly() {
        ShakeCamera(0.3f, 0.3f);
        // The start is captured once, so the path stays fixed while the ship moves on. The term
        // 4t(1 - t) is 0 at both ends and 1 halfway, which puts the ball 7 units above the
        // straight line at t = 0.5 and exactly on the target at t = 1.
        co_await Tween(kShotSeconds, [this, from = object().Position()](float t) {
            object().SetPosition(Lerp(from, target_, t) + kUp * (kShotHeight * 4 * t * (1 - t)));
        });
        Destroy(object());
    }

    Vec3 target_;
};

/// A chain of blasts along the deck, and the fire that they leave.
class ShipBlaze : public Component {
    void OnStart() override { Start(Burn()); }

    Routine Burn() {
        ShakeCamera(0.7f, 0.9f);
        for (const float along : {0.0f, -2.2f, 2.2f}) {
            const Vec3 deck{-1, 0.3f, along};
            Instantiate(effects::Explosion(), object().ToWorld(deck + kUp)).SetLocalScale(1.6f);
            Instantiate(effects::Chips(palette::kWood), object().ToWorld(deck + kUp)).SetLocalScale(3);
            // Fire and smoke are children of the blaze and vanish with it, whereas the blasts and
            // chips above are made in the world on their own.
            Place(effects::Fire(), deck, 0, &object()).SetLocalScale(2.4f);
            Place(effects::Smoke(palette::kCharcoal), deck + kUp, 0, &object()).SetLocalScale(2);
            co_await WaitSeconds(0.3f);
        }
        // The loop also waits after its third blast, so the countdown starts about 0.9 s after the
        // first one.
        Destroy(object(), kBurnSeconds);
    }
};

// First and last keys agree, so the loop closes without a jump. The rise peaks at 1.6 s and the
// roll at 2 s, which keeps the two from moving in step.
StateMachine SwellMachine() {
    StateMachine machine;
    machine.Add("Afloat", Clip(4)
                              .Loop()
                              .Position("", {{0, {}}, {1.6f, kUp * 0.16f}, {4, {}}})
                              .Rotation("", {{0, {1, 0, -2}}, {2, {-1, 0, 2}}, {4, {1, 0, -2}}}));
    return machine;
}

Prefab ShotPrefab(Vec3 target) {
    return {"TurretShot", [target](Object& root) {
                Place(effects::MuzzleFlash(), {}, 0, &root).SetLocalScale(4);
                Place(effects::Poof(), kForward * 0.5f, 0, &root);
                Object& ball = AddModel(root, "Ball", CannonballMesh()).object();
                Place(effects::Fire(), {}, 0, &ball);
                // The flight belongs to the ball and not to the root, so the flash and the puff
                // stay at the muzzle.
                ball.Add<CannonShot>(target);
            }};
}

void AddTurret(EvilShipScript& ship, Object& hull) {
    const CannonModel cannon = ModelCannon(CannonLook::Heavy);
    Object& turret = AddModel(hull, "Turret", cannon.carriage, kTurretPlace).object();
    turret.SetLocalScale(1.7f);
    Object& barrel = AddModel(turret, "Barrel", cannon.barrel, kUp * cannon.trunnionHeight).object();
    barrel.SetLocalRotation(Euler(-14, 0, 0));

    StateMachine machine;
    machine.Add("Ready");
    // The barrel is found by its child name, which must match the one given above. It kicks back
    // 0.4 units in 0.06 s and takes the rest of the 0.8 s to return.
    machine.Add("Shoot", Clip(0.8f).Position("Barrel", {{0, {}}, {0.06f, kForward * -0.4f, Ease::Out}, {0.8f, {}}}));
    machine.FromAny("Shoot").On("Shoot").Fade(0);
    turret.Add<Animator>(machine);
    ship.turretGo = turret;
    // As a child of the barrel, the muzzle shares its 14 degree tilt and its recoil.
    ship.turretShootPosition = barrel.AddChild("Muzzle", kForward * cannon.muzzleReach);
}

}  // namespace

Prefab EvilShipPrefab(Vec3 target) {
    const auto build = [target](Object& root) {
        // The ship is made facing away from the island, so the vessel within it is turned about.
        Object& vessel = root.AddChild("Vessel");
        vessel.SetLocalRotation(Euler(0, 180, 0));
        vessel.Add<Helm>(target);
        Place(effects::Wake(), kForward * -4.0f, 0, &vessel);
        Object& hull = AddModel(vessel, "Hull", ModelShip(ShipLook::Flagship).mesh).object();
        hull.Add<Animator>(SwellMachine());

        EvilShipScript& ship = root.Add<EvilShipScript>();
        AddTurret(ship, hull);
        ship.captain = hull.AddChild("Captain", kCaptainPlace);
        BuildRaider(*ship.captain, RaiderKind::Captain);
        ship.turretShoot = ShotPrefab(target);
        ship.explosion = {"ShipBlaze", [](Object& blaze) { blaze.Add<ShipBlaze>(); }};
    };
    return {"EvilShip", build};
}

}  // namespace tide
