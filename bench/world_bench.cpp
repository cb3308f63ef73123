/*
 * Measures the engine alone on a generated island, without the game's content. One case steps a
 * crowd that keeps chasing a moving figure, and the other builds the island and asks for its
 * navigation from nothing in every round. Both use the same ground and the same number of props.
 */
#include <benchmark/benchmark.h>

#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_source.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

constexpr float kIslandRadius = 50;
constexpr Layer kBotLayer{1};

Vec3 SomewhereOnIsland() {
    // The margin of 2 keeps figures and props off the ragged edge of the ground.
    const Vec2 point = Random().InsideUnitCircle() * (kIslandRadius - 2);
    return {point.x, 0, point.y};
}

/// A round island of one-unit squares, with trees and trigger zones all over it.
void BuildIsland() {
    auto mesh = std::make_shared<TriangleMesh>();
    for (float x = -kIslandRadius; x < kIslandRadius; ++x) {
        for (float z = -kIslandRadius; z < kIslandRadius; ++z) {
            // Only the square's low corner is tested, so a square on the far side may reach a
            // little past the radius.
            if (Length(Vec2(x, z)) > kIslandRadius) continue;
            const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
            mesh->vertices.insert(mesh->vertices.end(), {{x, 0, z}, {x + 1, 0, z}, {x + 1, 0, z + 1}, {x, 0, z + 1}});
            // Two triangles share the diagonal from corner 0 to corner 2. Squares do not share
            // vertices, so each adds four and counts its indices from `first`.
            for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh->indices.push_back(first + corner);
        }
    }
    Object& ground = Object::Create("Ground");
    ground.Add<MeshCollider>(mesh);
    ground.Add<NavSurface>();
    for (int i = 0; i < 500; ++i) {
        Object& prop = Object::Create("Prop", SomewhereOnIsland());
        // Even props are triggers and odd ones solid. Every fifth, from 1 on, is also an obstacle:
        // 100 of the 500, half of them triggers, as 1 is odd and 6 is even.
        prop.Add<SphereCollider>(0.8f).SetTrigger(i % 2 == 0);
        if (i % 5 == 1) prop.Add<NavObstacle>(0.5f);
    }
}

NavAgent& MakeFigure(Vec3 position, Layer layer) {
    Object& figure = Object::Create("Figure", position);
    figure.SetLayer(layer);
    figure.Add<CapsuleCollider>(0.5f, 2, kUp);
    figure.Add<SphereCollider>(2).SetTrigger();
    figure.Add<RigidBody>(Motion::Kinematic);
    return figure.Add<NavAgent>();
}

/// One frame without a picture, in which some bots chase a figure that runs in circles.
void Chase(benchmark::State& state) {
    TestEngine engine;
    BuildIsland();
    // Bots do not collide with each other. With 400 of them that spares 400 * 399 / 2 = 79800
    // possible pairs.
    Physics::SetLayersCollide(kBotLayer, kBotLayer, false);
    NavAgent& hero = MakeFigure({}, Layer::Default);
    hero.avoidsOthers = false;
    std::vector<NavAgent*> bots;
    for (int i = 0; i < state.range(); ++i) bots.push_back(&MakeFigure(SomewhereOnIsland(), kBotLayer));
    engine.RunFrames(2);

    float heading = 0;
    for (auto frame : state) {
        hero.SetVelocity(Euler(0, heading += 0.4f, 0) * kForward * 5.0f);
        // The target moves every frame, so each bot is given a new destination every frame. The
        // case with no bots shows the cost of the rest.
        for (NavAgent* bot : bots) bot->SetDestination(hero.object().Position());
        engine.RunFrames();
    }
}
BENCHMARK(Chase)->Name("world/chase")->Arg(0)->Arg(200)->Arg(400)->Iterations(1200)->Unit(benchmark::kMicrosecond);

void Bake(benchmark::State& state) {
    for (auto round : state) {
        // The engine is made inside the round, so nothing baked in the round before can be reused,
        // and its own start and end are timed too.
        TestEngine engine;
        BuildIsland();
        benchmark::DoNotOptimize(NavMesh::SamplePosition({}, 1));
    }
}
BENCHMARK(Bake)->Name("world/bake")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tide
