/*
 * Shows how much the current container holds and hands it over on request. ShowAmount runs on
 * enabling and on each frame, so the text and the button follow the container while the panel is
 * open; CollectResource credits the goods, passes the container to the player and closes the
 * panel.
 */
#include "game/economy/stores/ware_house_upgrade.h"

#include "engine/storage/enum_names.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/resources_data.h"
#include "game/economy/lumberjack/resource_container.h"
#include "game/player/character/player.h"

namespace tide {

void WareHouseUpgrade::ChangePanel(std::string_view type) {
    if (type != "Collect" && type != "Upgrade") return;
    const bool collecting = type == "Collect";
    collectPanel->SetActive(collecting);
    upgradePanel->SetActive(!collecting);
    collectPanelButton->interactable = !collecting;
    upgradePanelButton->interactable = collecting;
}

void WareHouseUpgrade::CollectResource() {
    // Does nothing without a container or when it has nothing to give, whatever state the button
    // was in.
    if (!currentResourceContainer || !currentResourceContainer->CanBeCollected()) return;
    ResourceContainer& container = *currentResourceContainer;
    GamePlayController& game = *GamePlayController::Find();
    // Wood and iron are credited here under the name of their type; for another type,
    // CollectWareHouse is the sole step.
    if (warehouseType == ResourceType::Wood || warehouseType == ResourceType::Iron) {
        game.resourcesData->AddResourceAmount(EnumName(warehouseType), container.collectedResource);
    }
    game.player->CollectWareHouse(container, container.object());
    ShowAmount();
    object().SetActive(false);
}

void WareHouseUpgrade::ShowAmount() {
    if (!currentResourceContainer) return;
    collectedResource->text = currentResourceContainer->AmountText();
    collectResourceButton->interactable = currentResourceContainer->CanBeCollected();
}

}  // namespace tide
