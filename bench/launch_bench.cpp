#include <benchmark/benchmark.h>

#include "app/launch.h"
#include "engine/scene/scenes.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

/// A first launch on an empty folder, with every frame of the title drawn, up to the first picture of the island.
void Launch(benchmark::State& state) {
    for (auto _ : state) {
        TestEngine engine({.draws = true, .sounds = true});
        if (const Status launched = LaunchGame(); !launched) return state.SkipWithError(launched.Error().c_str());
        while (Scenes::Active().name != "GameScene") {
            engine.RunFrames();
            engine.Draw();
        }
        state.PauseTiming();
        engine.Quit();
        state.ResumeTiming();
    }
}
BENCHMARK(Launch)->Name("launch")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace tide
