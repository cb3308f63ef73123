/*
 * Two whole-frame benchmarks share one timing loop: an engine in which the case opens no scene
 * gives the base cost of a drawn frame, and the launched Workshop adds its content.
 */
#include "app/launch.h"
#include "bench/frame_timing.h"

namespace tide {
namespace {

void EmptyFrame(benchmark::State& state) {
    TestEngine engine({.draws = true});
    MeasureFrames(state, engine);
}
BENCHMARK(EmptyFrame)->Name("frame/floor")->Apply(AsFrames);

void WorkshopFrame(benchmark::State& state) {
    TestEngine engine({.draws = true});
    if (const Status launched = LaunchGame("Workshop"); !launched) return state.SkipWithError(launched.Error().c_str());
    engine.RunSeconds(1);
    MeasureFrames(state, engine);
}
BENCHMARK(WorkshopFrame)->Name("frame/demo")->Apply(AsFrames);

}  // namespace
}  // namespace tide
