/*
 * Measures the same kind of scene in two ways: the load cases time the opening itself, round after
 * round, while the frame cases open a scene first and time only the frames that follow.
 */
#include <benchmark/benchmark.h>

#include "bench/frame_timing.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/scenes.h"
#include "tests/support/test_game.h"

namespace tide {
namespace {

/// A first visit, with nothing cached: the terrain, the models, the navigation mesh and the first frame's rules.
void Load(benchmark::State& state, const char* scene) {
    TestGame game(PreparedSave{});
    for (auto round : state) {
        Scenes::Load(scene);
        game.RunFrames();
        // The query puts navigation into the timed part, and its result is kept so that the
        // compiler cannot drop the call.
        benchmark::DoNotOptimize(NavMesh::SamplePosition({}, 1));

        state.PauseTiming();
        game.Launch();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(Load, , "EnemyIsland_3")->Name("load/island")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, , "Dungeon_1")->Name("load/dungeon")->Iterations(5)->Unit(benchmark::kMillisecond);

void Frame(benchmark::State& state, const char* scene) {
    TestGame game(PreparedSave{}, {.draws = true, .sounds = true});
    Scenes::Load(scene);
    // These five seconds are not timed, so the counters describe a scene already running.
    game.RunSeconds(5);
    MeasureFrames(state, game);
}
BENCHMARK_CAPTURE(Frame, , "EnemyIsland_1")->Name("frame/jungle")->Apply(AsFrames);
BENCHMARK_CAPTURE(Frame, , "EnemyIsland_3")->Name("frame/ash")->Apply(AsFrames);
BENCHMARK_CAPTURE(Frame, , "Dungeon_1")->Name("frame/dungeon")->Apply(AsFrames);

}  // namespace
}  // namespace tide
