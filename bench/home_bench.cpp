#include "bench/frame_timing.h"
#include "engine/navigation/nav_agent.h"
#include "game/player/character/player.h"
#include "tests/support/test_game.h"

namespace tide {
namespace {

void HomeFrame(benchmark::State& state) {
    // From here the view holds the most: the shops, the quarry and the mines beyond them.
    constexpr Vec3 kBusiestSpot{11, 0, 2};
    TestGame game(PreparedSave{}.WithFinishedIsland(), {.draws = true, .sounds = true});
    game->player->navMeshAgent->Warp(kBusiestSpot);
    game.RunSeconds(3);
    MeasureFrames(state, game);
}
BENCHMARK(HomeFrame)->Name("frame/home")->Apply(AsFrames);

}  // namespace
}  // namespace tide
