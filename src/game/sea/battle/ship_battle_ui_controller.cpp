/*
 * StartBattleUI fills in names, pictures and cannon icons once, then starts FollowHealth, which
 * rewrites the health of both ships ten times a second until StopBattleUI ends it. Reloads run
 * apart from that: StartCannonReload is called from outside and finds the icon by the cannon
 * instance, so it must get the same instance that was equipped when the battle began.
 */
#include "game/sea/battle/ship_battle_ui_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/common/health_bar.h"
#include "game/sea/ships/enemy_ship_controller.h"
#include "game/sea/ships/ship_controller.h"

namespace tide {
namespace {

constexpr float kHealthInterval = 0.1f;

void ShowType(const ShipData_Scriptable& type, Image& icon, Text& name) {
    icon.sprite = type.shipIcon;
    name.text = type.shipName;
}

void ShowShipHealth(Slider& bar, Text& text, float health, float maxHealth) {
    ShowHealth(&bar, health, maxHealth);
    text.text = fmt::format("{}/{}", health, maxHealth);
}

}  // namespace

void ShipBattleUIController::StartBattleUI(ShipController& player, EnemyShipController& enemy) {
    // Clears what an earlier battle left, so icons do not pile up and no second FollowHealth runs
    // beside the first.
    StopBattleUI();
    root->SetActive(true);
    playerShip_ = player;
    enemyShip_ = enemy;
    ShowType(*player.shipInstance->baseShipData, *playerShipIcon, *playerShipName);
    ShowType(*enemy.shipData, *enemyShipIcon, *enemyShipName);
    for (const ItemPtr& entry : player.shipInstance->equippedCannons) {
        if (IsFitted(entry)) AddCannonIcon(entry);
    }
    healthUICoroutine_ = Start(FollowHealth());
}

void ShipBattleUIController::StopBattleUI() {
    healthUICoroutine_.Stop();
    DestroyChildren(*cannonIconsContainer);
    cannonUIs_.clear();
}

void ShipBattleUIController::OnDisable() {
    if (root) root->SetActive(false);
}

void ShipBattleUIController::AddCannonIcon(const ItemPtr& cannon) {
    auto* container = Instantiate(cannonIconPrefab, *cannonIconsContainer).Get<UIContainerWithReload>();
    // Without an entry in cannonUIs_, later reloads of this cannon are simply ignored.
    if (!container) return Log::Warning("❌ CannonIconPrefab не содержит UIContainerWithReload!");
    container->itemIcon->sprite = cannon->baseItemData->itemSprite;
    cannonUIs_.push_back({cannon, container});
}

Routine ShipBattleUIController::FollowHealth() {
    while (true) {
        // Checked each round, because a ship may vanish during the battle; its bar then keeps the
        // last figures.
        if (playerShip_) {
            ShowShipHealth(*playerHealthSlider, *playerHealthText, playerShip_->currentHealth, playerShip_->maxHealth);
        }
        if (enemyShip_) {
            ShowShipHealth(*enemyHealthSlider, *enemyHealthText, static_cast<float>(enemyShip_->currentHealth),
                           static_cast<float>(enemyShip_->maxHealth));
        }
        co_await WaitSeconds(kHealthInterval);
    }
}

void ShipBattleUIController::StartCannonReload(const ItemPtr& cannon, float duration) {
    const auto icon = std::ranges::find(cannonUIs_, cannon, &CannonUI::cannonInstance);
    if (icon == cannonUIs_.end() || !icon->uiContainer || !icon->uiContainer->reloadLayer) return;
    Image& shade = *icon->uiContainer->reloadLayer;
    // An earlier reload still running would write the same fillAmount as the new one.
    icon->reloadRoutine.Stop();
    // The shade shrinks as t grows: at t = 0.25 it still covers 0.75 of the icon.
    icon->reloadRoutine = shade.Start(Tween(duration, [&shade](float t) { shade.fillAmount = 1 - t; }));
}

}  // namespace tide
