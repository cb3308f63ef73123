/*
 * Runs the window in which a building's next level is bought. Show remembers the building and
 * icon, lists the costs of the next step and enables the button only if the player can pay. A
 * click on the button leads to Upgrade, which checks again, takes the goods, raises the level,
 * saves, tells the quest events and calls Show again for the following step. Hide forgets the
 * building, so a later Upgrade call does nothing.
 */
#include "game/economy/buildings/building_upgrade_ui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/text.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/interface/feedbacks_controller.h"
#include "game/core/interface/widgets.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/data/building_data.h"
#include "game/quests/chain/quest_events.h"

namespace tide {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

BuildingUpgradeUI* BuildingUpgradeUI::Instance() {
    return Static<Ref<BuildingUpgradeUI>>();
}

// The static reference is normally filled by OnCreate. Here a search among all objects fills it
// instead, and later calls reuse the result.
BuildingUpgradeUI* BuildingUpgradeUI::_Instance() {
    if (!Instance()) Static<Ref<BuildingUpgradeUI>>() = FindFirst<BuildingUpgradeUI>(Among::All);
    return Instance();
}

void BuildingUpgradeUI::OnCreate() {
    gamePlayController_ = GamePlayController::Find();
    // Leaves before subscribing, so a duplicate window never answers the buttons or replaces the
    // first one.
    if (Instance() && Instance() != this) return Destroy(object());
    Static<Ref<BuildingUpgradeUI>>() = this;
    rootPanel->SetActive(false);
    upgradeButton->onClick.Subscribe(this, &BuildingUpgradeUI::Upgrade);
    closeButton->onClick.Subscribe(this, &BuildingUpgradeUI::Hide);
}

void BuildingUpgradeUI::Show(Building_Scriptable& building, const Sprite& icon) {
    if (!gamePlayController_ || !buildingIconImage || !resourcesContainer) return;
    if (gamePlayController_->commonFeedbacks) gamePlayController_->commonFeedbacks->Play("ClickHaptics");
    if (gamePlayController_->soundManager) gamePlayController_->soundManager->PopUpBubble();
    currentBuilding_ = &building;
    buildingIconImage->sprite = currentIcon_ = icon;
    buildingNameText->text = Localized(building.localizationKey);

    // Null at the highest level. The level text then has no number, no costs are listed and the
    // button stays disabled.
    const BuildingUpgradeLevel* step = building.NextUpgrade();
    levelText->text = step ? fmt::format("{}{}", Localized("0085"), building.buildingLevel) : Localized("0144");
    // Show runs again after each upgrade, so the rows of the previous step have to go first.
    DestroyChildren(*resourcesContainer);
    if (step) ListCosts(*step);
    // The null test comes first because CanAfford needs a real step.
    upgradeButton->interactable = step && CanAfford(*step);
    upgradeButtonText->color = upgradeButton->interactable ? kWhite : kGrey;
    rootPanel->SetActive(true);
}

void BuildingUpgradeUI::Hide() {
    rootPanel->SetActive(false);
    currentBuilding_ = nullptr;
}

void BuildingUpgradeUI::ListCosts(const BuildingUpgradeLevel& step) {
    for (const UpgradeResourceCost& cost : step.requiredResources) {
        const ItemData_Scriptable* item = GetItemData(cost.resourceName);
        const int owned = gamePlayController_->resourcesData->GetResourceAmount(cost.resourceName);
        ResourceUIItem& row = *Instantiate(resourceUIPrefab, *resourcesContainer).Get<ResourceUIItem>();
        // A cost whose item is unknown still gets its row with the amounts, only without an icon.
        row.Setup(item ? item->itemSprite : Sprite(), cost.amount, owned);
    }
}

bool BuildingUpgradeUI::CanAfford(const BuildingUpgradeLevel& step) const {
    // Each cost is compared on its own, and one shortage is enough to refuse. A step without costs
    // is affordable.
    return std::ranges::all_of(step.requiredResources, [&](const UpgradeResourceCost& cost) {
        return gamePlayController_->resourcesData->GetResourceAmount(cost.resourceName) >= cost.amount;
    });
}

const ItemData_Scriptable* BuildingUpgradeUI::GetItemData(std::string_view name) const {
    const AllItemsData* database = gamePlayController_->allItemsData;
    if (!database || database->item.empty()) {
        Log::Error("❌ AllItemsData пустой или не загружен!");
        return nullptr;
    }
    // Both names are trimmed and lowercased before comparing, so " Wood" in a cost finds the item
    // "wood".
    const auto item = std::ranges::find(database->item, ToLower(Trimmed(name)), [](const ItemData_Scriptable& each) {
        return ToLower(Trimmed(each.itemName));
    });
    return item == database->item.end() ? nullptr : &*item;
}

void BuildingUpgradeUI::Upgrade() {
    if (!currentBuilding_) return;
    Building_Scriptable& building = *currentBuilding_;
    // Asked for afresh along with the affordability test below, since the goods may have changed
    // since the window was drawn.
    const BuildingUpgradeLevel* step = building.NextUpgrade();
    if (!step) return Log::Info("❌ Максимальный уровень!");
    if (!CanAfford(*step)) return Log::Info("❌ Not enough resources!");

    for (const UpgradeResourceCost& cost : step->requiredResources) {
        // Paying is adding a negative amount: a cost of 5 adds -5. The check above covers the
        // whole list before anything is taken, so a refusal leaves the store untouched.
        gamePlayController_->resourcesData->AddResourceAmount(cost.resourceName, -cost.amount);
    }
    ++building.buildingLevel;
    // The building is written before the payment, so that a kill in between cannot take the one without the other.
    gamePlayController_->saveController->SaveSelectedBuildingData(building);
    gamePlayController_->saveController->SaveResources();
    // Raised after the increment, so listeners get the new level: going from 1 to 2 reports 2, and
    // BuildingLooks then shows two additions.
    QuestEvents::RaiseBuildingBuilt(building, building.buildingLevel);
    Log::Info("✅ {} upgraded to Level {}", building.buildingName, building.buildingLevel);
    Show(building, currentIcon_);
    gamePlayController_->saveController->SaveBuildingsData();
}

}  // namespace tide
