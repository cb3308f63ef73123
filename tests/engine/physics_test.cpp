/*
 * Runs the physics engine on small scenes and checks triggers, bodies and queries. MakeGround and
 * MakeBall build the usual parts, and a Witness on an object writes down the callbacks it receives
 * for the test to compare. Expected numbers follow from 50 physics steps and 60 frames a second.
 * Query tests mostly skip running the engine, as queries must see the scene as it is now.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/math/random.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Layer kOtherLayer{5};

// Keeps events in the order of their arrival, so a test can check both their sequence and that
// none comes twice. Stays are only counted, as they come with every step.
struct Witness final : Component {
    std::vector<std::string> events;
    int stays = 0;
    Vec3 normal, relativeVelocity;
    bool diesOnContact = false;

    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.object().Name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.object().Name()); }
    void OnContact(const Contact& contact) override {
        events.push_back("touch " + contact.other.object().Name());
        normal = contact.normal;
        relativeVelocity = contact.relativeVelocity;
        // Destroys its object from within the callback, which must not keep the other side from
        // being told.
        if (diesOnContact) Destroy(object());
    }
};

Object& MakeGround() {
    Object& ground = Object::Create("Ground");
    // A flat square at y = 0, made of two triangles and 100 units wide.
    ground.Add<MeshCollider>(std::make_shared<TriangleMesh>(
        TriangleMesh{{{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}}, {0, 1, 2, 0, 2, 3}}));
    return ground;
}

RigidBody& MakeBall(Vec3 position, float radius = 0.5f, Motion motion = Motion::Dynamic) {
    Object& ball = Object::Create("Ball", position);
    ball.Add<SphereCollider>(radius);
    return ball.Add<RigidBody>(motion);
}

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* collider : colliders) names.push_back(collider->object().Name());
    return names;
}

TEST(Triggers, EveryWayOfPartingEndsInOneExit) {
    // Each entry ends the overlap in a different way, from moving the zone off to destroying it.
    const std::function<void(Object&)> partings[] = {
        [](Object& zone) {
            zone.Move({10, 0, 0});
        },
        [](Object& zone) { zone.SetActive(false); },
        [](Object& zone) { zone.Get<Collider>()->SetEnabled(false); },
        [](Object& zone) { zone.SetLayer(kOtherLayer); },
        [](Object& zone) { zone.SetLocalScale(0.1f); },
        [](Object& zone) { Destroy(zone); },
    };
    for (const auto& part : partings) {
        TestEngine engine;
        // Needed for the SetLayer case: the zone moves to a layer that no longer meets the ball's.
        Physics::SetLayersCollide(Layer::Default, kOtherLayer, false);
        Object& zone = Object::Create("Zone");
        zone.Add<BoxCollider>(Vec3(2)).SetTrigger();
        // The ball reaches in to x = 0.7 and the zone out to 1, so they overlap. Scaled to 0.1,
        // the zone ends at 0.1 and lets go.
        Witness& visitor = MakeBall({1.2f, 0, 0}, 0.5f, Motion::Kinematic).object().Add<Witness>();
        engine.RunSeconds(1);
        EXPECT_NEAR(visitor.stays, 50, 1);

        part(zone);
        engine.RunSeconds(0.1f);
        // The zone must still be able to give its name in the exit, even after Destroy.
        EXPECT_THAT(visitor.events, ElementsAre("enter Zone", "exit Zone"));
    }
}

TEST(Triggers, NeedABodyAndATrueOverlapAndReachTheBodysObject) {
    TestEngine engine;
    Object& figure = Object::Create("Figure");
    Witness& witness = figure.Add<Witness>();
    // The trigger sits on a child, while the witness and later the body are on the parent.
    figure.AddChild("Reach").Add<SphereCollider>(1).SetTrigger();
    Object::Create("Near", {1.4f, 0, 0}).Add<BoxCollider>();
    // Its nearest edge is at (0.9, 0.9), 1.27 from the middle and so outside the sphere of radius
    // 1, although their bounding boxes overlap.
    Object::Create("Corner", {1.4f, 0, 1.4f}).Add<BoxCollider>();
    engine.RunSeconds(0.1f);
    EXPECT_THAT(witness.events, IsEmpty());

    // Nothing has been reported so far, because neither side had a body.
    figure.Add<RigidBody>(Motion::Kinematic);
    engine.RunSeconds(0.1f);
    EXPECT_THAT(witness.events, ElementsAre("enter Near"));
}

TEST(Bodies, FallTouchOnceSleepAndWakeWhenTheirSupportGoes) {
    TestEngine engine;
    Object& ground = MakeGround();
    Object& crate = Object::Create("Crate", {3, 5, 1});
    // The box is raised by half its height, so the crate's position is its underside and comes to
    // rest at y = 0.
    crate.Add<BoxCollider>(Vec3(1), Vec3(0, 0.5f, 0));
    RigidBody& body = crate.Add<RigidBody>();
    Witness& witness = crate.Add<Witness>();
    engine.RunSeconds(5);
    EXPECT_NEAR(crate.Position().y, 0, 0.05f);
    EXPECT_THAT(witness.events, ElementsAre("touch Ground"));
    EXPECT_NEAR(witness.normal.y, 1, 0.01f);
    // A fall of 5 units ends at about sqrt(2 * 9.8 * 5) = 9.9. It counts as positive, as it is the
    // ground's speed seen from the crate.
    EXPECT_NEAR(witness.relativeVelocity.y, 9.8f, 0.5f);
    EXPECT_TRUE(body.IsSleeping());

    // The sleeping crate has to notice that its support is gone, and would fall 4.9 units in a
    // second.
    Destroy(ground);
    engine.RunSeconds(1);
    EXPECT_LT(crate.Position().y, -3);
}

TEST(Bodies, FastShotsHitThinThingsOnceAndPassThroughTheirShooter) {
    // At 400 a shot covers 8 units in a step, from z = 8 to 16, and so jumps over the target at 13
    // unless the path between is tested too.
    for (float speed : {20.0f, 77.0f, 400.0f}) {
        for (bool round : {false, true}) {
            TestEngine engine;
            Object& shooter = Object::Create("Shooter");
            shooter.Add<CapsuleCollider>();
            Object& target = Object::Create("Target", {0, 0, 13});
            if (round) target.Add<SphereCollider>(0.2f);
            if (!round) target.Add<BoxCollider>(Vec3(2, 2, 0.05f));
            Witness& witness = target.Add<Witness>();

            RigidBody& shot = MakeBall({}, 0.08f);
            shot.useGravity = false;
            // The shot starts inside the shooter's capsule and would hit it at once.
            shot.ignored = shooter;
            shot.object().Add<Witness>().diesOnContact = true;
            shot.SetVelocity({0, 0, speed});
            engine.RunSeconds(1);
            EXPECT_THAT(witness.events, ElementsAre("touch Ball")) << speed << (round ? " round" : " flat");
        }
    }
}

TEST(Bodies, ForceModesConstraintsAndTurningKinematic) {
    TestEngine engine;
    RigidBody& body = MakeBall({});
    body.mass = 2;
    // With y frozen, gravity has no effect and the body stays in its plane.
    body.freezePosition.y = true;
    // Divided by the mass this adds 4 / 2 = 2 to the speed along x. The velocity change below
    // ignores the mass and adds its full 3 along z. The plain force acts for one step, 100 / 2 *
    // 0.02 = 1, so a second brings the body to (3, 0, 3).
    body.AddForce({4, 0, 0}, ForceMode::Impulse);
    body.AddForce({0, 0, 3}, ForceMode::VelocityChange);
    body.AddForce({100, 0, 0});
    engine.RunSeconds(1);
    EXPECT_LT(Distance(body.object().Position(), {3, 0, 3}), 0.15f);

    // Turning kinematic drops the speed it had, and the impulse that follows is ignored.
    body.SetKinematic(true);
    const Vec3 rest = body.object().Position();
    body.AddForce({9, 9, 9}, ForceMode::Impulse);
    engine.RunSeconds(1);
    EXPECT_EQ(body.object().Position(), rest);
}

TEST(Bodies, MoveEvenlyOnEveryFrameAndReportMovesAsSpeed) {
    struct Helm final : Component {
        // 0.12 in each of 50 steps makes 6 units a second.
        void OnStep() override { object().Get<RigidBody>()->MovePosition(object().Position() + Vec3(0.12f, 0, 0)); }
    };
    TestEngine engine;
    RigidBody& ship = MakeBall({});
    ship.useGravity = false;
    ship.object().Add<Helm>();
    Object& rock = Object::Create("Rock", {6, 0, 0});
    rock.Add<BoxCollider>();
    Witness& witness = rock.Add<Witness>();

    engine.RunFrames(5);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = ship.object().Position().x;
        engine.RunFrames();
        // A frame lasts 1/60 second, so 6 / 60 = 0.1. Without smoothing between steps, frames
        // would show jumps of 0.12 or none at all.
        EXPECT_NEAR(ship.object().Position().x - before, 0.1f, 0.002f);
    }
    engine.RunSeconds(2);
    EXPECT_NEAR(witness.relativeVelocity.x, 6, 0.5f);
    // The rock's face is at 5.5 and the ball's radius 0.5, so it is stopped near 5, though its
    // moves would have taken it far beyond.
    EXPECT_LT(ship.object().Position().x, 5.2f);
}

TEST(Bodies, APileFallsTheSameWayWhereverItsMemoryLies) {
    // Drops the same pile with blocks of varying size allocated between the crates, so that their
    // addresses differ from run to run. The places must match to the last bit, which also needs
    // Random to start alike in every TestEngine.
    const auto fall = [](std::size_t clutter) {
        TestEngine engine;
        MakeGround();
        std::vector<std::vector<char>> gaps;
        std::vector<Object*> crates;
        for (int i = 0; i < 40; ++i) {
            // Kept until the end of the run, so that later crates cannot reuse the memory. With a
            // clutter of 24 the sizes go from 1 to 145 bytes.
            gaps.emplace_back(clutter * (i % 7) + 1);
            Object& crate =
                *crates.emplace_back(&Object::Create("Crate", Random().InsideUnitSphere() * 2.0f + kUp * 3.0f));
            crate.Add<BoxCollider>(Vec3(0.6f));
            // Every other crate gets a second shape on a child, so bodies of several colliders are
            // covered too.
            if (i % 2 == 0) crate.AddChild("Knob", kUp * 0.4f).Add<SphereCollider>(0.2f);
            crate.Add<RigidBody>();
        }
        engine.RunSeconds(4);
        std::vector<Vec3> places;
        for (const Object* crate : crates) places.push_back(crate->Position());
        return places;
    };
    EXPECT_EQ(fall(0), fall(24));
}

TEST(Queries, SeeWhatWasMadeOrMovedThisFrameInAFixedOrder) {
    TestEngine engine;
    MakeGround();
    Object& far = Object::Create("Far", {0, 1, 8});
    far.Add<CapsuleCollider>();
    Object& near = Object::Create("Near", {0, 1, 4});
    near.Add<BoxCollider>();
    near.SetLayer(kOtherLayer);
    Object::Create("Zone", {0, 1, 2}).Add<SphereCollider>().SetTrigger();

    // The direction has length 3, yet the distance comes out in world units: 4 less half the box
    // is 3.5.
    const auto hit = Physics::Raycast(kUp, kForward * 3.0f, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().Name(), "Near");
    EXPECT_NEAR(hit->distance, 3.5f, 0.01f);
    EXPECT_NEAR(hit->normal.z, -1, 0.01f);
    EXPECT_FALSE(Physics::Raycast(kUp, kForward, 3.4f));
    // Asking for the default layer alone looks past Near and finds Far at 8 - 0.5.
    EXPECT_NEAR(Physics::Raycast(kUp, kForward, 20, Layer::Default)->distance, 7.5f, 0.01f);
    EXPECT_EQ(Physics::RaycastAll(kUp, kForward, 20, LayerMask::All(), Triggers::Include).size(), 3u);
    // A ray that starts inside a collider does not hit it.
    EXPECT_EQ(Physics::Raycast(near.Position(), kForward, 20)->collider->object().Name(), "Far");
    EXPECT_NEAR(Physics::Raycast({9, 1000, 7}, -kUp, 2000)->point.y, 0, 1e-4f);

    // The order is that in which the objects were made, not that of their distance.
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 1, 5}, 3)), ElementsAre("Ground", "Far", "Near", "Zone"));
    near.Move({30, 0, 0});
    // The box's underside is at y = 0.5, clear of the ground. Near has just moved away, and the
    // zone is left out as a trigger.
    EXPECT_THAT(Names(Physics::OverlapBox({0, 1, 5}, {1, 0.5f, 3}, {}, LayerMask::All(), Triggers::Ignore)),
                ElementsAre("Far"));
    // Turned by 45 degrees the box reaches 0.57 along x, to 30.43, and so into Near, which ends at
    // 30.5. Unturned it would stop at 30.6.
    EXPECT_THAT(Names(Physics::OverlapBox({31, 1, 4}, Vec3(0.4f, 1.1f, 0.4f), Euler(0, 45, 0))),
                ElementsAre("Ground", "Near"));
    // The bounding boxes overlap, but Near's edge is 0.85 away along the diagonal and the turned
    // box reaches only 0.5 that way.
    EXPECT_THAT(Physics::OverlapBox({31.1f, 1, 5.1f}, Vec3(0.5f), Euler(0, 45, 0)), IsEmpty());
}

TEST(Queries, FindAColliderWhereItWasMovedAfterAnEarlierComponentOfItsObjectWentAway) {
    TestEngine engine;
    Object& box = Object::Create("Box");
    Witness& before = box.Add<Witness>();
    box.Add<BoxCollider>();
    box.Move({5, 0, 0});
    EXPECT_THAT(Names(Physics::OverlapSphere({5, 0, 0}, 1)), ElementsAre("Box"));

    // The witness was added before the collider. Once it is gone, the collider must still follow
    // its object's moves.
    Destroy(before);
    engine.RunFrames();
    box.Move({5, 0, 0});
    EXPECT_THAT(Names(Physics::OverlapSphere({10, 0, 0}, 1)), ElementsAre("Box"));
    // The old place must be empty, so the collider was moved and not merely found twice.
    EXPECT_THAT(Physics::OverlapSphere({5, 0, 0}, 1), IsEmpty());
}

}  // namespace
}  // namespace tide
