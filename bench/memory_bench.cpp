#include <fstream>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/scene/find.h"
#include "game/core/data/game_data.h"
#include "game/core/scenes/scenes_controller.h"
#include "tests/support/test_game.h"

namespace tide {
namespace {

constexpr int kKindsOfTrip = 5;  ///< The three islands, the dungeon and the sea.

/// A line of the kernel's account of this process, in megabytes.
double Megabytes(std::string_view name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name)) return std::stod(line.substr(name.size())) / 1024;
    }
    return 0;
}

/// A leak shows here while it is still only filling the heap's free room.
double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void Arrive(TestGame& game) {
    game.FinishTrip();
    for (int picture = 0; picture < 4; ++picture) {
        game.RunSeconds(0.5f);
        game.Draw();
    }
}

void GoOutAndHome(TestGame& game, int trip) {
    const int kind = trip % kKindsOfTrip;
    if (kind == 3) {
        game->scenesController->GoToDungeon();
    } else if (kind == 4) {
        game->scenesController->GoToBattleShips();
    } else {
        game->gameData->currentWorldLevel = kind;
        game->scenesController->GoToWorld();
    }
    Arrive(game);
    game->scenesController->GoToBase();
    Arrive(game);
}

/// Growth is counted from the end of one trip of each kind, as a first visit fills caches that are meant to stay.
void FiftyTrips(benchmark::State& state) {
    // Forgets what earlier cases have used.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";

    TestGame game(PreparedSave{.ship = "gull", .cannons = {"IronCannon"}}.WithFinishedIsland(),
                  {.draws = true, .sounds = true});
    int trip = 0;
    while (trip < kKindsOfTrip) GoOutAndHome(game, trip++);
    const double before = Megabytes("VmRSS:");
    const double heap = HeapMegabytes();
    const int objects = ObjectCount();
    for (auto _ : state) GoOutAndHome(game, trip++);

    state.counters["resident_mb"] = Megabytes("VmRSS:");
    state.counters["growth_percent"] = (Megabytes("VmRSS:") / before - 1) * 100;
    state.counters["peak_mb"] = Megabytes("VmHWM:");
    state.counters["heap_gained_mb"] = HeapMegabytes() - heap;
    state.counters["objects_gained"] = ObjectCount() - objects;
}
BENCHMARK(FiftyTrips)->Name("memory/trips")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

}  // namespace
}  // namespace tide
