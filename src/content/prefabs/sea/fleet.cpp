/*
 * Connects the fleet to the game controller: ship data is loaded and dressed first, then come the
 * windows, the battle display and the HUD button that opens the harbor.
 */
#include "content/prefabs/sea/fleet.h"

#include "content/prefabs/sea/ships.h"
#include "content/windows/hud.h"
#include "content/windows/sea/sea_windows.h"
#include "engine/core/statics.h"
#include "engine/ui/button.h"
#include "game/core/controller/game_play_controller.h"
#include "game/sea/data/fleet.h"
#include "game/sea/data/ship_data.h"

namespace tide {

void AddFleet(GamePlayController& game) {
    game.shipDatabase = &AllShipsData::Load();
    game.playerShipsData = &Static<PlayerShipsData>();
    // `allItemsData` must be set before this, as the cannon items get their prefabs here.
    DressShips(*game.shipDatabase, *game.allItemsData);

    game.harborPanel = AddHarborWindows(game);
    AddSeaBattleDisplay(game);

    Button& ships = AddHudButton(game, HudButton::Ships);
    ships.onClick.Subscribe(&game, [&game] { game.harborPanel->SetActive(true); });
    ShowOnHudWhile(game, ships.object(), [&game] {
        return game.currentScene == CurrentScene::Base && !game.playerShipsData->KnownShips().empty();
    });
}

}  // namespace tide
