/*
 * Drives a benchmark's loop in whole frames, timing the scene's own changes, the simulation and
 * the drawing as one span, then turns the list of times into counters.
 */
#include "bench/frame_timing.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/render/graphics.h"

namespace tide {

std::vector<double> MeasureFrames(benchmark::State& state, TestEngine& engine, const std::function<void()>& direct) {
    using Clock = std::chrono::steady_clock;
    // The first picture of a scene is a cost of loading it. Whatever comes into view later is timed.
    engine.Draw();

    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto frame : state) {
        const Clock::time_point start = Clock::now();
        if (direct) direct();
        engine.RunFrames();
        engine.Draw();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::vector<double> sorted = milliseconds;
    std::ranges::sort(sorted);
    // With 1200 frames the index is 1200 * 99 / 100 = 1188, so eleven frames rank above it. The
    // loop must have run at least once, as an empty list has no element to read.
    state.counters["p99_ms"] = sorted[sorted.size() * 99 / 100];
    state.counters["worst_ms"] = sorted.back();
    state.counters["triangles"] = Graphics::Current().Stats().triangles;
    return milliseconds;
}

void AsFrames(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1200)->UseRealTime()->Unit(benchmark::kMillisecond);
}

}  // namespace tide
