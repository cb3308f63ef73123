/*
 * Sets up a station in the world: it picks the window for the station's kind, shows the upgrade
 * button while the player is near, and opens the trigger zone late. OnStart prepares the collider
 * and the button, then starts one routine for each of them that is present, provided that there is
 * a player.
 */
#include "game/economy/stores/store_script.h"

#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/core/controller/game_play_controller.h"
#include "game/economy/buildings/building_upgrade_ui.h"
#include "game/player/character/player.h"

namespace tide {

void StoreScript::OnStart() {
    // A collider on this object takes the place of one assigned beforehand, which stays in use if
    // there is none here.
    if (auto* zone = object().Get<SphereCollider>()) sphereCollider = zone;
    if (sphereCollider) sphereCollider->SetEnabled(false);
    if (upgradeButton) {
        upgradeButton->GetInChildren<Button>(Among::All)->onClick.Subscribe(this, &StoreScript::OpenUpgradePanel);
    }

    const GamePlayController* game = GamePlayController::Find();
    if (!game) return;
    // Chosen before the player is looked for, so the window is set even when there is no player
    // and neither routine starts.
    window = WindowOf(*game);
    if (!game->player) return;
    if (upgradeButton) Start(WatchDistance(game->player));
    if (sphereCollider) Start(OpenZoneOnceMoving(game->player));
}

Object* StoreScript::WindowOf(const GamePlayController& game) const {
    switch (storeType) {
        case StoreType::Weapon: return game.weaponStore;
        case StoreType::Army: return game.armyUpgrade;
        case StoreType::Upgrade: return game.upgradeStore;
        case StoreType::Armor: return game.armorStore;
        case StoreType::ResourceStore: return game.store;
        case StoreType::WorkBench: return game.craftingPanel;
        case StoreType::Harbor: return game.harborPanel;
        case StoreType::WareHouse:
        case StoreType::Recycler: break;
    }
    return window;
}

Routine StoreScript::WatchDistance(Ref<Player> player) {
    // The button is checked five times a second rather than on each frame, and the routine ends
    // once the player is gone.
    while (player) {
        upgradeButton->SetActive(Distance(player->object().Position(), object().Position()) <= activationDistance);
        co_await WaitSeconds(0.2f);
    }
}

/// A player who finds himself in the zone, as when the building rises around him, is not shown the window unasked.
Routine StoreScript::OpenZoneOnceMoving(Ref<Player> player) {
    // The condition also fails without a player, so the zone stays disabled if he goes before he
    // has moved.
    co_await WaitUntil([player] { return player && Length(player->navMeshAgent->Velocity()) > 0.1f; });
    sphereCollider->SetEnabled(true);
}

void StoreScript::OpenUpgradePanel() {
    BuildingUpgradeUI* panel = BuildingUpgradeUI::_Instance();
    if (!panel) return Log::Error("BuildingUpgradeUI не найден в текущей сцене.");
    if (buildingScriptable) panel->Show(*buildingScriptable, storeIcon);
}

}  // namespace tide
