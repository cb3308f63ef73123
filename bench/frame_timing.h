#pragma once

#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "tests/support/test_engine.h"

namespace tide {

/// Times whole frames, drawn and finished, and reports the 99th percentile, the worst and the triangles in view
/// beside the mean. `direct` runs before each frame, to keep the scene busy. Returns the times in milliseconds, in
/// the order of the frames.
std::vector<double> MeasureFrames(benchmark::State& state, TestEngine& engine,
                                  const std::function<void()>& direct = {});

/// How a `frame/...` case is run: twenty seconds of play, by the wall clock.
void AsFrames(benchmark::internal::Benchmark* benchmark);

}  // namespace tide
