/*
 * Walks agents over navigation meshes made from floors, obstacles and a sloping triangle mesh.
 * MakeFloor and MakeAgent build the scene, and the tests steer an agent by a destination or by a
 * velocity and then run the engine. They check where agents end up and what NavMesh answers as
 * surfaces and obstacles come and go. Some queries follow a change directly, with no frame in
 * between.
 */
#include <gtest/gtest.h>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

Object& MakeFloor(Vec3 middle, float width, float depth) {
    Object& floor = Object::Create("Floor", middle);
    // The box is 1 high and set half a unit down, so its top lies exactly at the height of middle.
    floor.Add<BoxCollider>(Vec3(width, 1, depth), Vec3(0, -0.5f, 0));
    floor.Add<NavSurface>();
    return floor;
}

NavAgent& MakeAgent(Vec3 position) {
    return Object::Create("Agent", position).Add<NavAgent>();
}

TEST(Navigation, AnAgentWalksRoundAFenceAndStopsShort) {
    TestEngine engine;
    MakeFloor({}, 40, 40);
    // The fence reaches 5 units to either side. Going round its end takes two legs of at least
    // 7.07, so 14.1 and some room for the agent, while the straight way would be 10.
    Object::Create("Fence").Add<NavObstacle>(Vec3(10, 1, 0.1f));
    // Starts 0.4 above the floor, and must have settled on it by the end.
    NavAgent& agent = MakeAgent({0, 0.4f, -5});
    agent.stoppingDistance = 1;
    ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
    EXPECT_NEAR(agent.RemainingDistance(), 15.5f, 1);

    EXPECT_TRUE(engine.RunUntil([&] { return agent.RemainingDistance() < agent.stoppingDistance; }, 5.5f));
    engine.RunSeconds(1);
    EXPECT_NEAR(Distance(agent.object().Position(), {0, 0, 5}), 0.95f, 0.1f);
    EXPECT_NEAR(agent.object().Position().y, 0, 0.001f);
    EXPECT_EQ(agent.Velocity(), Vec3());
}

TEST(Navigation, AnUnreachableGoalIsApproachedUntilABridgeAppears) {
    TestEngine engine;
    // The floors end at x = -3 and x = 3. The agent stops at about -3.5, half a unit from the
    // edge.
    MakeFloor({-10, 0, 0}, 14, 14);
    MakeFloor({10, 0, 0}, 14, 14);
    NavAgent& agent = MakeAgent({-10, 0, 0});
    agent.SetDestination({10, 0, 0});
    engine.RunSeconds(4);
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Partial);
    EXPECT_NEAR(agent.object().Position().x, -3.5f, 0.3f);
    // A goal far from any mesh is Invalid, whereas one on a floor that cannot be reached is
    // Partial.
    EXPECT_EQ(NavMesh::FindPath({-10, 0, 0}, {500, 0, 0}).status, PathStatus::Invalid);

    // The bridge spans x from -4 to 4, overlapping both floors by 1 and lying 0.2 higher. The
    // agent takes it without being given its destination again.
    Object& bridge = MakeFloor({0, 0.2f, 4}, 8, 2.5f);
    engine.RunSeconds(7);
    EXPECT_LT(Distance(agent.object().Position(), {10, 0, 0}), 0.05f);

    Object& gate = Object::Create("Gate", bridge.Position());
    gate.Add<NavObstacle>(1.5f);
    // No frame runs between placing the gate and asking, so the query itself must take the change
    // into account.
    EXPECT_EQ(NavMesh::FindPath({-10, 0, 0}, {10, 0, 0}).status, PathStatus::Partial);
    gate.SetActive(false);
    EXPECT_EQ(NavMesh::FindPath({-10, 0, 0}, {10, 0, 0}).status, PathStatus::Complete);
}

TEST(Navigation, ADrivenAgentSlidesAlongEdgesAndLeavesAnObstacleThatRisesOnIt) {
    TestEngine engine;
    MakeFloor({}, 10, 60);
    NavAgent& agent = MakeAgent({});
    // The comma makes the condition false, so this runs for the full 3 seconds and sets the
    // velocity again at every check. The edge at x = 5 holds the agent near 4.5 while z goes on to
    // 5 * 3 = 15.
    engine.RunUntil([&] { return agent.SetVelocity({5, 0, 5}), false; }, 3);
    EXPECT_NEAR(agent.object().Position().x, 4.5f, 0.3f);
    EXPECT_NEAR(agent.object().Position().z, 15, 0.3f);
    engine.RunSeconds(1);
    // A velocity that is no longer renewed does not last.
    EXPECT_EQ(agent.Velocity(), Vec3());

    ASSERT_TRUE(agent.Warp({0.5f, 0, 0}));
    // The hut covers x up to 2 and so the agent at 0.5, which is moved out to the nearest free
    // ground, at about 2.6.
    Object::Create("Hut").Add<NavObstacle>(Vec3(4));
    engine.RunFrames();
    EXPECT_NEAR(agent.object().Position().x, 2.6f, 0.3f);
    // Within 1 unit of the middle there is only hut. Within 3 there is free ground.
    EXPECT_FALSE(NavMesh::SamplePosition({}, 1));
    EXPECT_TRUE(NavMesh::SamplePosition({}, 3));
}

TEST(Navigation, ADrivenAgentSlipsRoundACornerButStopsAtAWall) {
    TestEngine engine;
    MakeFloor({}, 40, 40);
    Object::Create("Hut").Add<NavObstacle>(Vec3(4));
    // The hut ends at x = 2. An agent at 2.1 only brushes the corner with its width and is let
    // past, but one at 1.0 walks straight into the wall. Free ground would bring either to z = 5.
    for (const auto& [x, passes] : {std::pair(2.1f, true), std::pair(1.0f, false)}) {
        NavAgent& agent = MakeAgent({x, 0, -5});
        engine.RunUntil([&] { return agent.SetVelocity({0, 0, 5}), false; }, 2);
        EXPECT_EQ(agent.object().Position().z > 3, passes) << x;
    }
}

TEST(Navigation, GroundBelowTheLowestHeightIsLeftOut) {
    TestEngine engine;
    NavSurface& beach = Object::Create("Beach").Add<NavSurface>();
    // The ground falls from y = 1 at x = -10 to y = -1 at x = 10, so its height is -x / 10 and it
    // meets minHeight at x = 0. The second triangle is wound against the first, and the sample at
    // x = -5 falls on it.
    beach.mesh = std::make_shared<TriangleMesh>(
        TriangleMesh{{{-10, 1, -10}, {10, -1, -10}, {10, -1, 10}, {-10, 1, 10}}, {0, 1, 2, 0, 3, 2}});
    beach.minHeight = 0;
    const Vec3 shore = *NavMesh::SamplePosition({8, 0, 0}, 20);
    EXPECT_NEAR(shore.x, -0.4f, 0.3f);
    EXPECT_NEAR(NavMesh::SamplePosition({-5, 0, 0}, 1)->y, 0.5f, 0.08f);
}

TEST(Navigation, AgentsPassEachOtherAndMakeWayForOneThatDoesNot) {
    TestEngine engine;
    MakeFloor({}, 40, 40);
    NavAgent& east = MakeAgent({-6, 0, 0});
    NavAgent& west = MakeAgent({6, 0, 0});
    east.SetDestination({6, 0, 0});
    west.SetDestination({-6, 0, 0});
    float nearest = 99;
    engine.RunUntil(
        [&] {
            // Notes the least distance so far and then gives false, so that the whole 5 seconds
            // are run.
            return nearest = std::min(nearest, Distance(east.object().Position(), west.object().Position())), false;
        },
        5);
    EXPECT_GT(nearest, 0.7f);
    EXPECT_LT(east.RemainingDistance() + west.RemainingDistance(), 0.1f);

    NavAgent& hero = MakeAgent({0, 0, 10});
    // The hero yields to no one and must not move at all. The mob is sent to the very spot where
    // it stands, so the ten have to settle around it.
    hero.avoidsOthers = false;
    std::vector<NavAgent*> mob;
    // All ten start at the same point and must also get clear of one another.
    for (int i = 0; i < 10; ++i) mob.emplace_back(&MakeAgent({0, 0, -10}))->SetDestination({0, 0, 10});
    engine.RunSeconds(10);
    EXPECT_EQ(hero.object().Position().z, 10);
    for (NavAgent* agent : mob) EXPECT_NEAR(Distance(agent->object().Position(), {0, 0, 10}), 2, 1.4f);
}

TEST(Navigation, APersistentAgentFindsTheNextScenesMesh) {
    TestEngine engine;
    Scenes::Register({"Low", [] { MakeFloor({}, 20, 20); }});
    Scenes::Register({"High", [] { MakeFloor({100, 3, 0}, 20, 20); }});
    NavAgent& agent = MakeAgent({});
    agent.object().KeepAcrossScenes();
    // No mesh exists yet, so there is nowhere to go.
    EXPECT_FALSE(agent.SetDestination({5, 0, 0}));

    Scenes::Load("Low");
    engine.RunFrames(3);
    EXPECT_TRUE(agent.SetDestination({5, 0, 0}));
    Scenes::Load("High");
    engine.RunFrames(3);
    // The new floor lies 100 units away, so the agent that was kept is now off the mesh.
    EXPECT_FALSE(agent.IsOnNavMesh());

    // Setting the object's position is enough here: the next destination puts the agent on the
    // mesh, without Warp.
    agent.object().SetPosition({100, 3, 0});
    EXPECT_TRUE(agent.SetDestination({105, 3, 5}));
    engine.RunSeconds(3);
    EXPECT_LT(Distance(agent.object().Position(), {105, 3, 5}), 0.05f);
}

}  // namespace
}  // namespace tide
