/*
 * Lets the player choose an unlocked cannon, see its recipe and craft it. Open builds the list and
 * clears the choice, a click on an entry goes to Select, and ShowRecipe and Craft then work on the
 * selected item, doing nothing while there is none. The rules and the crafting itself are left to
 * the craft system; this window shows the outcome, saves the inventory and raises onCrafted.
 */
#include "game/sea/harbor/cannon_craft_ui.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/crafting/craft_system.h"
#include "game/economy/data/scrolls.h"

namespace tide {

void CraftIngredientUI::Setup(const ItemData_Scriptable& item, std::function<void()> click) {
    reciepeItemCount->text = Localized(item.localizationKey);
    reciepeItemIcon->sprite = item.itemSprite;
    if (!button) button = object().Get<Button>();
    // Dropping the earlier handler first lets Setup run again on the same entry without one click
    // firing twice.
    button->onClick.Unsubscribe(this);
    button->onClick.Subscribe(this, std::move(click));
}

void CannonCraftUI::OnCreate() {
    closeButton->onClick.Subscribe(this, [this] { object().SetActive(false); });
    craftButton->onClick.Subscribe(this, &CannonCraftUI::ShowRecipe);
    tryCraftButton->onClick.Subscribe(this, &CannonCraftUI::Craft);
}

void CannonCraftUI::Open() {
    object().SetActive(true);
    // Cleared after the activation, because OnEnable calls Open as well: a nested run would
    // otherwise leave its entries in the list beside the new ones.
    DestroyChildren(*cannonListParent);
    for (ItemData_Scriptable& item : gpc->allItemsData->item) {
        if (item.craftItemType != CraftItemType::Cannon || !IsUnlocked(item)) continue;
        Object& entry = Instantiate(cannonItemPrefab, *cannonListParent);
        entry.SetName(item.itemName);
        // Captures the address of the catalogue's own item, hence the non-const reference in the
        // loop; a copy would be gone by the time of the click.
        entry.Get<CraftIngredientUI>()->Setup(item, [this, &item] {
            gpc->soundManager->ButtonClick();
            Select(&item);
        });
    }
    // Each opening starts with no selection, so the hint shows rather than figures from the last
    // visit.
    Select(nullptr);
    DestroyChildren(*resourceListParent);
}

bool CannonCraftUI::IsUnlocked(const ItemData_Scriptable& cannon) const {
    // All three must hold: the cannon has a scroll, that scroll's craft type is marked as
    // unlocked, and the scroll data lists at least one scroll.
    return cannon.scroll && cannon.scroll->craftType.scrollUnlockedForCraft && !gpc->scrollsData->itemScrolls.empty();
}

void CannonCraftUI::Select(ItemData_Scriptable* cannon) {
    selectedItem_ = cannon;
    // Panel and hint are switched as opposites, so exactly one of them is active.
    selectionPanel->SetActive(cannon != nullptr);
    selectionHint->SetActive(cannon == nullptr);
    if (!cannon) return;
    selectedIcon->sprite = cannon->itemSprite;
    selectedName->text = Localized(cannon->localizationKey);
    damageValue->text = fmt::format("{}", cannon->baseDamage);
    attackRateValue->text = fmt::format("{}", cannon->attackRate);
    rangeValue->text = fmt::format("{}", cannon->range);
    durabilityValue->text = fmt::format("{}", cannon->maxDurability);
}

void CannonCraftUI::ShowRecipe() {
    if (!selectedItem_) return;
    craftingDialog->SetActive(true);
    DestroyChildren(*resourceListParent);
    bool hasAll = true;
    for (const ItemsCount& ingredient : selectedItem_->itemReciept.itemReciept) {
        const int have = gpc->resourcesData->GetResourceAmount(ingredient.itemName);
        // With 3 in stock and 5 needed, the row reads "3/5" in the insufficient colour and the
        // craft button is disabled.
        const bool enough = have >= ingredient.Count();
        CraftIngredientUI& row = *Instantiate(resourceItemPrefab, *resourceListParent).Get<CraftIngredientUI>();
        row.reciepeItemIcon->sprite = ingredient.itemSprite;
        row.reciepeItemCount->text = fmt::format("{}/{}", have, ingredient.itemCount);
        row.reciepeItemCount->color = enough ? sufficientColor : insufficientColor;
        // The loop goes on after a shortage so that each ingredient gets its row. An empty recipe
        // leaves this true.
        hasAll &= enough;
    }
    tryCraftButton->interactable = hasAll;
    // Only the note depends on the workbench level here; the button follows the ingredients alone.
    // Level 1 against a required 2 shows the note, equal levels hide it.
    workbenchNote->object().SetActive(gpc->craftSystem->WorkbenchLevel() < selectedItem_->requiredWorkbenchLevel);
}

void CannonCraftUI::Craft() {
    if (!selectedItem_) return;
    // Asked again at the click, since the button's state dates from when the recipe was opened.
    if (!gpc->craftSystem->CanCraftItem(*selectedItem_)) return Log::Warning("❌ Недостаточно ресурсов для крафта!");
    gpc->craftSystem->CraftItem(*selectedItem_);
    craftingDialog->SetActive(false);
    gpc->saveController->SaveInventoryData();
    gpc->soundManager->CannonCraft();
    Log::Info("✅ Пушка {} успешно создана!", selectedItem_->_ID);
    // Raised last, so that listeners run after the item is crafted and the save has been
    // requested. The selection stays, and the same cannon can be crafted again.
    onCrafted.Raise();
}

}  // namespace tide
