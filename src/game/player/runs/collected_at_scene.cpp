/*
 * Holds a raid's haul in counters of its own until `AddToMainResources` credits it to the player's
 * stock. `DisableAllCounters` has to come after that call, since it throws away whatever has not
 * been credited.
 */
#include "game/player/runs/collected_at_scene.h"

#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/data/resources_data.h"

namespace tide {

void CollectedAtScene::Tally(std::string_view itemName) {
    constexpr int kRoundsInDrop = 10;
    if (itemName == "Wood") ++wood;
    if (itemName == "Iron") ++iron;
    if (itemName == "Gold") ++gold;
    // One ammo drop is worth ten rounds, so three drops add 30.
    if (itemName == "Ammo") ammo += kRoundsInDrop;
    if (itemName == "Bomb") ++bomb;
}

// The counters keep their values, so a second call before they are cleared would credit the same
// haul twice. Money goes to the game data, not to the resources.
void CollectedAtScene::AddToMainResources() {
    ResourcesData_Scriptable& resources = *gamePlayController->resourcesData;
    resources.AddResourceAmount("iron", iron);
    resources.AddResourceAmount("ammo", ammo);
    resources.AddResourceAmount("gold", gold);
    resources.AddResourceAmount("wood", wood);
    resources.AddResourceAmount("bomb", bomb);
    gamePlayController->gameData->money += moneyCount;
}

void CollectedAtScene::DisableAllCounters() {
    wood = iron = gold = ammo = moneyCount = bomb = 0;
    for (Object* counter : counters) counter->SetActive(false);
}

Routine CollectedAtScene::Present(bool /*passed*/) {
    co_await NextFrame();
}

}  // namespace tide
