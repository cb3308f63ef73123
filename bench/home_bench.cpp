#include "bench/frame_timing.h"
#include "tests/support/test_game.h"

namespace tide {
namespace {

void HomeFrame(benchmark::State& state) {
    TestGame game(PreparedSave{}, {.draws = true});
    MeasureFrames(state, game);
}
BENCHMARK(HomeFrame)->Name("frame/home")->Apply(AsFrames);

}  // namespace
}  // namespace tide
