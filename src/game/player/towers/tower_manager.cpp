/*
 * Shows the tower that the player stands at and sells its next level. Approaching stores the tower
 * and fills the panel; a click checks the price again, takes the goods, raises the level, swaps
 * the model and fills the panel anew. `ShowPrice` both draws the price lines and decides whether
 * they can be paid, so the button and the click follow the same rule.
 */
#include "game/player/towers/tower_manager.h"

#include <algorithm>
#include <string>

#include "engine/render/particles.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/character/player.h"
#include "game/player/data/tower_data.h"
#include "game/player/towers/tower_data_container.h"
#include "game/player/towers/ui_resource_display.h"

namespace tide {
namespace {

constexpr Color kLacking{0.5f, 0.5f, 0.5f, 1};

std::string Truncated(float value) {
    return std::to_string(static_cast<int>(value));
}

}  // namespace

void TowerManager::OnStart() {
    // The order of the children matters: the first display shows the first line of a price, and so
    // on.
    for (const Object* line : resourcesParent->Children()) {
        if (auto* display = line->Get<UIResourceDisplay>()) resourceDisplays.emplace_back(display);
    }
    towerUIPanel->SetActive(false);
    upgradeButton->onClick.Subscribe(this, &TowerManager::OnUpgradeButtonClicked);
}

void TowerManager::OnPlayerApproachTower(TowerData* tower, Object& towerObject) {
    if (!tower) return;
    currentTower = tower;
    currentTowerObject = towerObject;
    ShowTowerUI();
}

void TowerManager::OnPlayerLeaveTower() {
    // Only the panel is hidden; the current tower stays stored until the next approach replaces
    // it.
    towerUIPanel->SetActive(false);
}

void TowerManager::ShowTowerUI() {
    const TowerData& tower = *currentTower;
    gamePlayController->soundManager->PopUpBubble();
    towerNameText->text = Localized(tower.towerLocalizationName);
    damageText->text = Truncated(tower.towerAttackDamage);
    // The rate is the pause between shots, so its inverse is shown as a frequency: a pause of 0.5
    // reads as 2.
    attackRateText->text = Truncated(1 / tower.towerAttackRate);
    rangeText->text = Truncated(tower.towerAttackDistance);
    levelText->text = Localized("0085") + std::to_string(tower.towerLevel);

    const int bands = static_cast<int>(std::min(tower.towerLevels.size(), towerSprites.size()));
    if (bands > 0) towerImage->sprite = towerSprites[std::min(tower.towerLevel / TowerData::kLevelsPerBand, bands - 1)];

    resourcesParent->SetActive(tower.CanUpgrade());
    // `ShowPrice` stands first so that its lines are filled even when the tower cannot be
    // upgraded; the other order would skip the call.
    upgradeButton->interactable = ShowPrice() && tower.CanUpgrade();
    towerUIPanel->SetActive(true);
}

/// Answers whether the player can pay every line that is shown.
bool TowerManager::ShowPrice() {
    // Prices are looked up by the level to be reached: a tower at level 3 asks for the price of
    // level 4.
    const auto price = currentTower->GetUpgradeResources(currentTower->towerLevel + 1);
    bool canPay = true;
    for (std::size_t i = 0; i < std::min(price.size(), resourceDisplays.size()); ++i) {
        const auto [type, count] = price[i];
        const bool isMet = gamePlayController->player->GetResourceCount(EnumName(type)) >= count;
        resourceDisplays[i]->UpdateResource(type, count);
        resourceDisplays[i]->SetSpriteColor(isMet ? kWhite : kLacking);
        canPay = canPay && isMet;
    }
    return canPay;
}

void TowerManager::OnUpgradeButtonClicked() {
    // The goods may have been spent elsewhere since the panel was filled.
    if (!currentTowerObject || !currentTower->CanUpgrade() || !ShowPrice()) return;
    // Payment has to come before `Upgrade`, since the price depends on the current level and would
    // otherwise be that of the level after.
    for (const auto [type, count] : currentTower->GetUpgradeResources(currentTower->towerLevel + 1)) {
        gamePlayController->player->RemoveFromResourceCount(EnumName(type), count);
    }
    currentTower->Upgrade();
    gamePlayController->soundManager->TowerUpgrade();
    // The approached object must be part of a tower that has a `TowerDataContainer`, as the result
    // is used without a check.
    TowerDataContainer& tower = *currentTowerObject->GetInParent<TowerDataContainer>();
    tower.CheckForLevel();
    if (upgradeShine) {
        upgradeShine->object().SetPosition(tower.object().Position());
        upgradeShine->Play();
    }
    // Fills in the new level's figures and the price of the one after it.
    ShowTowerUI();
}

}  // namespace tide
