#include <utility>

#include <benchmark/benchmark.h>

#include "bench/frame_timing.h"
#include "content/prefabs/combat/enemies.h"
#include "content/scenes/home/home_layout.h"
#include "engine/math/random.h"
#include "game/player/army/army_man_script.h"
#include "tests/support/arena.h"
#include "tests/support/test_game.h"

namespace tide {
namespace {

constexpr int kEndless = 1'000'000;

/// Thirty raiders against the hero and ten soldiers on the beach, none of whom can fall.
void Battle(benchmark::State& state) {
    TestGame game(PreparedSave{.resources = {{"Ammo", 5000}}, .worn = {"Rifle"}}, {.draws = true, .sounds = true});
    const Vec3 center = home::kLandingTargets[2];
    game->player->navMeshAgent->Warp(center);
    game->player->currentHealth = game->player->maxHealth = kEndless;
    *game->armyData = {.armyMaxHealth = kEndless, .armyDamage = 1, .armyCount = 10, .armyWeapon = Currentweapon::SMG};
    game.RunSeconds(2);
    // They arrive on the clock, so that the first sight of every model, number and effect is timed too.
    MeasureFrames(state, game, [&, arrived = false]() mutable {
        if (std::exchange(arrived, true)) return;
        game->CallArmy();
        for (int i = 0; i < 30; ++i) {
            const Foe foe = std::array{Foe::Brawler, Foe::Cutthroat, Foe::Gunner}[i % 3];
            const Vec3 spot = center + AngleAxis(12.0f * static_cast<float>(i), kUp) * kForward * 6.0f;
            Place(EnemyPrefab(foe, {.hunts = true}), spot).GetInChildren<EnemyScript>()->maxHealth = kEndless;
        }
    });
}
BENCHMARK(Battle)->Name("frame/battle")->Apply(AsFrames);

/// One undrawn frame of a crowd that chases the hero round a ring.
void Chase(benchmark::State& state) {
    Arena arena;
    arena.Hero().currentHealth = arena.Hero().maxHealth = kEndless;
    for (int i = 0; i < state.range(0); ++i) {
        const Vec2 spot = Random().InsideUnitCircle() * 28.0f;
        EnemyScript& bot = *Place(EnemyPrefab(Foe::Brawler), {spot.x, 0, spot.y}).GetInChildren<EnemyScript>();
        bot.fov = kEndless;
    }
    arena.RunSeconds(1);
    float heading = 0;
    for ([[maybe_unused]] auto frame : state) {
        heading += 0.25f;
        arena.MoveHero(AngleAxis(heading, kUp) * kForward * 22.0f);
        arena.RunFrames();
    }
}
BENCHMARK(Chase)->Name("step/enemies")->Arg(200)->Arg(400)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tide
