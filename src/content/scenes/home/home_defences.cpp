#include "content/scenes/home/home_defences.h"

#include "content/prefabs/combat/fixtures.h"
#include "content/scenes/home/home_layout.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/player/waves/wave_controller.h"

namespace tide {
namespace {

/// Brings out the trap with the first countdown, so that a new player does not tread on it while learning to walk.
class TrapSetter : public Component {
    void OnStart() override { Start(SetTrap()); }

    Routine SetTrap() {
        co_await WaitUntil([game = GamePlayController::Find()] { return game->gameData->waveUnlocked; });
        Place(SpikeTrapPrefab(), home::kTrap.position);
    }
};

}  // namespace

void PlaceRaiderLanding(GamePlayController& game) {
    Object& landing = Object::Create("RaiderLanding");
    landing.Add<TrapSetter>();
    // Close in, so that it is in the picture when the camera visits the landing.
    game.waveController->anchorage =
        landing.AddChild("EvilShipDestination", home::kEvilShipDestination + Vec3(-2.1f, 0, 1.5f));

    game.waveController->spawnPoints.clear();
    for (Vec3 position : home::kWaveSpawns) {
        Object& spawn = landing.AddChild("WaveSpawn", position);
        spawn.LookAt(home::kTrap.position);
        game.waveController->spawnPoints.emplace_back(spawn);
    }
}

}  // namespace tide
