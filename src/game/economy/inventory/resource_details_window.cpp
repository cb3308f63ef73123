/*
 * Shows one resource in a popup with two panels, the description and the question of how much to
 * drop. Init has to come first, because the game's services are reached through the inventory it
 * stores. Show remembers the resource's name and amount, and the eat and drop handlers work from
 * these. Both actions end in Close, which forgets the name, refreshes the inventory and saves, so
 * they change the game before calling it.
 */
#include "game/economy/inventory/resource_details_window.h"

#include <algorithm>
#include <array>

#include "engine/core/text.h"
#include "engine/storage/enum_names.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_container.h"
#include "game/core/data/resources_data.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/economy/inventory/item_slot.h"
#include "game/player/character/player.h"

namespace tide {
namespace {

/// By `ResourceCategory`.
constexpr std::array kCategoryKeys{"00350", "00351", "00352", "00353", "00354", "00355", "00356", "00357", "00358"};

// A category past the nine keys, such as number 9, shows its enumerator's name instead of reading
// beyond the array.
std::string CategoryText(ResourceCategory category) {
    const auto index = static_cast<std::size_t>(category);
    return index < kCategoryKeys.size() ? Localized(kCategoryKeys[index]) : std::string(EnumName(category));
}

}  // namespace

void ResourceDetailsWindow::OnCreate() {
    eatButton->onClick.Subscribe(this, &ResourceDetailsWindow::OnEat);
    dropButton->onClick.Subscribe(this, &ResourceDetailsWindow::OnDrop);
    confirmDropButton->onClick.Subscribe(this, &ResourceDetailsWindow::OnConfirmDrop);
    // Cancelling goes back to the description and leaves the popup open.
    cancelButton->onClick.Subscribe(this, [this] { AskForQuantity(false); });
    quantitySlider->onValueChanged.Subscribe(
        this, [this](float value) { quantityText->text = std::to_string(static_cast<int>(value)); });
}

GamePlayController& ResourceDetailsWindow::Game() const {
    return *inventory_->gamePlayController;
}

void ResourceDetailsWindow::Init(Inventory_Container& inventory) {
    inventory_ = inventory;
    for (Object* part : {root, infoPanel, quantityPanel}) part->SetActive(false);
}

void ResourceDetailsWindow::Show(std::string resourceName, const ItemData_Scriptable& definition) {
    Game().soundManager->ButtonClick();
    const auto& entries = Game().resourcesData->resources;
    const auto entry = std::ranges::find_if(
        entries, [&](const auto& candidate) { return EqualsIgnoringCase(candidate.resourceName, resourceName); });
    // Nothing has been changed yet, so an unknown name leaves the window as it was.
    if (entry == entries.end()) return;
    currentResource_ = std::move(resourceName);
    // A snapshot for the text and the slider's range; OnConfirmDrop asks the store again.
    currentAmount_ = entry->amount;

    RarityTile::Fill(*icon, inventory_->itemsInfo->GetItemByName(currentResource_));
    nameText->text = Localized(definition.localizationKey);
    countText->text = std::to_string(currentAmount_);
    resourceType->text = CategoryText(entry->category);
    eatButton->object().SetActive(entry->category == ResourceCategory::Food);
    AskForQuantity(false);
    root->SetActive(true);

    // The rest runs just for a resource still marked as new: its badge goes, the inventory's own
    // badge is brought up to date, and the change is saved.
    if (!definition.isNew) return;
    inventory_->RemoveNewItemBadgeFromSlot(currentResource_);
    inventory_->UpdateInventoryBadge();
    Game().saveController->SaveResources();
}

void ResourceDetailsWindow::AskForQuantity(bool asking) {
    infoPanel->SetActive(!asking);
    quantityPanel->SetActive(asking);
}

// A name without a definition heals nothing, but the window still closes and saves.
void ResourceDetailsWindow::OnEat() {
    Game().soundManager->ButtonClick();
    if (const ItemData_Scriptable* food = inventory_->itemsInfo->GetItemByName(currentResource_)) {
        Game().player->AddHealthByFood(currentResource_, food->healthPoint);
    }
    Close();
}

void ResourceDetailsWindow::OnDrop() {
    Game().soundManager->ButtonClick();
    quantitySlider->SetRange(1, static_cast<float>(currentAmount_));
    quantitySlider->SetValue(1);
    // Written directly, so the text does not depend on the slider reporting a change when it
    // already stood at 1.
    quantityText->text = "1";
    AskForQuantity(true);
}

void ResourceDetailsWindow::OnConfirmDrop() {
    // Close clears the name, so a second confirmation after it drops nothing.
    if (currentResource_.empty()) return;
    Game().soundManager->ButtonClick();
    ResourcesData_Scriptable& store = *Game().resourcesData;
    // The slider's value is cut to a whole number and then limited by what the store holds now.
    // With 8 chosen and 5 left, 5 are dropped; with none left, the store is not touched.
    const int dropped = std::min(static_cast<int>(quantitySlider->Value()), store.GetResourceAmount(currentResource_));
    if (dropped > 0) store.AddResourceAmount(currentResource_, -dropped);
    Close();
}

// The name is cleared before the refresh, and saving comes last so that it takes in what eating or
// dropping changed.
void ResourceDetailsWindow::Close() {
    root->SetActive(false);
    currentResource_.clear();
    inventory_->CheckResources();
    Game().saveController->SaveResources();
}

}  // namespace tide
