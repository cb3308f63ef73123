// The craft window's list, the selected recipe, the count panel and what celebrates a craft.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/common/affordable.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/interface/widgets.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/crafting/craft_system.h"
#include "game/economy/data/scrolls.h"
#include "game/economy/inventory/grid_rows.h"
#include "game/economy/inventory/item_slot.h"

namespace tide {
namespace {

constexpr float kResizeDelay = 0.1f;
constexpr float kWorkbenchNoteSeconds = 2;
/// Keeps a batch quick to make, and its slider fine enough for a finger.
constexpr int kLargestBatch = 99;

// The rise starts fast and slows down while the fade is even. Halfway, with a rise of 120, the
// toast is at 120 * (1 - 0.125) = 105 and its alpha is 0.5. The references are taken by value
// because the routine outlives the call that starts it.
Routine RiseAndFade(Ref<Element> toast, Ref<CanvasGroup> group, float rise, float seconds) {
    const float start = toast->position.y;
    co_await TweenReal(seconds, [=](float t) {
        const float left = 1 - t;
        toast->position.y = start + rise * (1 - left * left * left);
        group->alpha = left;
    });
    Destroy(toast->object());
}

}  // namespace

// Clears what an earlier opening left visible and takes the resource store from the controller
// before anything reads it. The mode then decides which list is built.
void CraftSystem::OnEnable() {
    for (ResourceUIItem* row : ingredientsSlots) row->object().SetActive(false);
    for (Object* panel : {itemUnlockedPanel, resourceCountUI, requiredLevelWorkbenchTitle}) {
        if (panel) panel->SetActive(false);
    }
    resourcesData = gamePlayController->resourcesData;
    if (craftSystemType == CraftSystemType::ItemsCraft) {
        RefreshSelectedItemPanel();
        CheckAllItems();
    } else if (craftSystemType == CraftSystemType::ScrollsCraft) {
        CheckAllItemsForScrolls();
    }
    // Paired with OnDisable, so renames reach the recipes only while this component is enabled.
    ResourceEvents::OnResourceRenamed().Subscribe(this, &CraftSystem::RenameInRecipes);
}

/// The bag can be opened over this window, and goods eaten or dropped there.
void CraftSystem::OnFrame() {
    // Comparing revisions keeps the idle frame cheap. Only the selected recipe is redrawn on a
    // change; the list keeps its order and its CanCraft values until CheckAllItems runs.
    if (craftSystemType != CraftSystemType::ItemsCraft || shownRevision_ == resourcesData->Revision()) return;
    shownRevision_ = resourcesData->Revision();
    RefreshSelectedItemPanel();
}

void CraftSystem::OnDisable() {
    ResourceEvents::OnResourceRenamed().Unsubscribe(this);
}

// A recipe that needs a scroll is offered only once that scroll is unlocked, and one that cannot
// be crafted repeatedly only while the inventory does not hold the item. Missing goods or
// workbench levels do not matter here.
bool CraftSystem::IsOffered(const ItemData_Scriptable& item) const {
    if (item.itemCraftable != Craftable::Craftable || item.craftItemType == CraftItemType::Cannon) return false;
    if (item.needReciept && !(item.scroll && item.scroll->craftType.scrollUnlockedForCraft)) return false;
    return item.multipleCraft || !gamePlayController->inventoryData->ContainsItemByID(item._ID);
}

// Sorts the offered recipes into craftable and lacking, and lists the craftable ones first, each
// group in database order. Entries and handlers keep pointers into the database's item list, so
// that list must not be resized while they exist.
void CraftSystem::CheckAllItems() {
    std::vector<ItemData_Scriptable*> ready, lacking;
    for (ItemData_Scriptable& item : allItemsData->item) {
        if (IsOffered(item)) (CanCraftItem(item) ? ready : lacking).push_back(&item);
    }
    ClearList();
    for (const auto* group : {&ready, &lacking}) {
        for (ItemData_Scriptable* item : *group) {
            CraftSlot& entry = AddEntry(*item, group == &ready, [this, item] { SetIngredients(*item); });
            // Marks only a workbench that is too weak. An entry that merely lacks ingredients is
            // dimmed without the mark.
            entry.lockMark->SetActive(item->requiredWorkbenchLevel > WorkbenchLevel());
            // Unique items are not counted in the resource store, so they get no amount.
            const int owned = item->IsUnique() ? 0 : resourcesData->GetResourceAmount(item->itemName);
            if (owned > 0) entry.caption->text = std::to_string(owned);
        }
    }
    // What has left the list must not stay on the button.
    Select(_selectedItem && IsOffered(*_selectedItem) ? _selectedItem : nullptr);
    Start(ResizeContent());
}

void CraftSystem::ClearList() {
    DestroyChildren(*craftableWindow);
    // The references go together with the objects, so that Select and GetCraftSlotByName do not
    // walk over destroyed entries.
    entries_.clear();
}

// Creates one button of the list and records it in entries_, on which selection, lookup by name
// and the row count depend. Callers set the lock mark and caption themselves.
CraftSlot& CraftSystem::AddEntry(ItemData_Scriptable& item, bool usable, std::function<void()> onClick) {
    Object& entry = Instantiate(craftablePrefab, *craftableWindow);
    entry.SetName(craftablePrefab.name + "_" + item.itemName);
    entry.Get<Button>()->onClick.Subscribe(this, std::move(onClick));
    CraftSlot& slot = *entry.Get<CraftSlot>();
    slot.ItemData = &item;
    slot.CanCraft = usable;
    RarityTile::Fill(*slot.icon, &item);
    slot.icon->color.a = EntryOpacity(usable);
    if (auto* tile = entry.Get<RarityTile>(); tile && !usable) tile->Show(nullptr);
    entries_.push_back(slot);
    return slot;
}

Routine CraftSystem::ResizeContent() {
    co_await WaitRealSeconds(kResizeDelay);
    auto* grid = craftableWindow->Get<GridLayout>();
    if (!grid) co_return Log::Error("GridLayoutGroup not found on Content! Make sure it's attached.");
    // The entries are counted after the wait, so a list rebuilt in the meantime is measured at its
    // current length.
    const int rows = FitGridRows(*grid, static_cast<int>(entries_.size()));
    Log::Info("Resized Content to {} px for {} rows.", Element::Of(*craftableWindow).size.y, rows);
}

CraftSlot* CraftSystem::GetCraftSlotByName(std::string_view name) const {
    for (CraftSlot* entry : entries_) {
        if (entry->ItemData->itemName == name) return entry;
    }
    Log::Warning("[CraftSystem] Craft slot for «{}» not found", name);
    return nullptr;
}

// With null it swaps the panel for the hint and unbinds the craft button, so no earlier recipe can
// be crafted by a click. With an item it leaves the button's handler as it was, and the caller
// binds the new one.
void CraftSystem::Select(ItemData_Scriptable* item) {
    _selectedItem = item;
    for (const CraftSlot* entry : entries_) entry->selectedMark->SetActive(entry->ItemData == item);
    selectionPanel->SetActive(item);
    selectionHint->SetActive(!item);
    if (!item) return craftButton->onClick.Unsubscribe(this);
    RarityTile::Fill(*currentCraftablleItemSprite, item);
    currentCraftableItemName->text = Localized(item->localizationKey);
}

void CraftSystem::BindCraftButton(std::function<void()> onClick) {
    // The button serves every recipe and scroll in turn. Without this, one click would also run
    // the handlers of earlier selections.
    craftButton->onClick.Unsubscribe(this);
    craftButton->onClick.Subscribe(this, std::move(onClick));
}

void CraftSystem::SetIngredients(ItemData_Scriptable& item) {
    // Comes first because RefreshSelectedItemPanel works on the selected item.
    Select(&item);
    currentCraftableItemCount->text = fmt::format("x {}", item.itemReciept.craftedCount);
    RefreshSelectedItemPanel();
    ShowWorkbenchNote(item);
    gamePlayController->soundManager->ClickSound();
    BindCraftButton([this, &item] {
        // CraftItem checks for itself. This check only keeps the crafting sound from playing when
        // nothing will be made.
        if (CanCraftItem(item)) gamePlayController->soundManager->CraftItem();
        CraftItem(item);
    });
}

void CraftSystem::ShowWorkbenchNote(const ItemData_Scriptable& item) {
    // An older timer would cut a new note short: after clicks at 0 and 1.5 seconds, the second
    // note would vanish at 2 rather than 3.5.
    workbenchNote_.Stop();
    const bool tooLow = !HasRequiredWorkbenchLevel(item);
    requiredLevelWorkbenchTitle->SetActive(tooLow);
    if (!tooLow) return;
    requiredLevelWorkbenchTitle->GetInChildren<Text>()->text =
        fmt::format("{0} {1}", Localized("0122"), item.requiredWorkbenchLevel);
    workbenchNote_ = After(kWorkbenchNoteSeconds, [this] { requiredLevelWorkbenchTitle->SetActive(false); });
}

// Writes owned and needed amounts into the rows and sets which buttons can be used. Rows beyond
// the recipe's ingredients are hidden. Ingredients beyond the last row are not shown, yet
// CanCraftItem still counts them.
void CraftSystem::RefreshSelectedItemPanel() {
    if (!_selectedItem) return;
    const std::vector<ItemsCount>& ingredients = _selectedItem->itemReciept.itemReciept;
    for (std::size_t i = 0; i < ingredientsSlots.size(); ++i) {
        ResourceUIItem& row = *ingredientsSlots[i];
        row.object().SetActive(i < ingredients.size());
        if (i >= ingredients.size()) continue;
        const int have = resourcesData->GetResourceAmount(ingredients[i].itemName);
        const int need = ingredients[i].Count();
        if (ingredients[i].itemSprite) row.icon->sprite = ingredients[i].itemSprite;
        row.amountText->text = fmt::format("{0} / {1}", have, need);
        TintAmount(*row.amountText, have >= need);
    }
    const bool canCraft = CanCraftItem(*_selectedItem);
    SetUsable(*craftButton, canCraft);
    // The count controls are optional as a group: where this button is set, openCountButton must
    // be set too.
    if (!craftButtonWithCount) return;
    // The second test matters for an ingredient with a count of 0, which CanCraftItem accepts but
    // which makes the largest amount 0.
    const bool canCraftMany = canCraft && CalculateMaxCraftAmount(*_selectedItem) > 0;
    SetUsable(*craftButtonWithCount, canCraftMany);
    SetUsable(*openCountButton, canCraftMany);
    openCountButton->object().SetActive(_selectedItem->multipleCraft);
}

void CraftSystem::OpenCountPanel() {
    if (!_selectedItem || !_selectedItem->multipleCraft || !CanCraftItem(*_selectedItem)) return;
    ItemData_Scriptable& item = *_selectedItem;
    // The limit also tames a recipe without ingredients, for which the calculated amount is the
    // largest int.
    const int most = std::min(CalculateMaxCraftAmount(item), kLargestBatch);
    RarityTile::Fill(*currentCraftItemIcon, &item);
    minimumCraftCount->text = std::to_string(item.itemReciept.craftedCount);
    // The labels count pieces while the slider counts crafts. With 5 pieces per craft and at most
    // 12 crafts, they read 5 and 60 and the slider runs from 1 to 12.
    maximumCraftCount->text = std::to_string(item.itemReciept.craftedCount * most);

    // Removed before the range and value change, so the handler of the item shown before cannot
    // react to them.
    resourceCountSlider->onValueChanged.Unsubscribe(this);
    resourceCountSlider->SetRange(1, static_cast<float>(most));
    resourceCountSlider->SetValue(1);
    resourceCountSlider->onValueChanged.Subscribe(this, [this, &item](float) { SetCurrentCount(item); });
    // The new handler was attached after the value was set, so the label and the button are filled
    // once by hand.
    SetCurrentCount(item);
    resourceCountUI->SetActive(true);
}

void CraftSystem::SetCurrentCount(ItemData_Scriptable& item) {
    // The fraction is dropped: a slider at 3.7 means 3 crafts.
    const auto amount = static_cast<int>(resourceCountSlider->Value());
    currentCraftCount->text = std::to_string(item.itemReciept.craftedCount * amount);
    craftButtonWithCount->onClick.Unsubscribe(this);
    // The amount is stored in the handler, which is why each movement of the slider binds the
    // button anew.
    craftButtonWithCount->onClick.Subscribe(this, [this, &item, amount] { CraftTheItem(item, amount); });
}

void CraftSystem::ShowItemUnlockedPanel(ItemData_Scriptable& item) {
    AnnounceUnlocked(item);
    item.isCrafted = true;
}

// Shared by the first craft of a unique item and the unlocking of a scroll. It changes only the
// display and leaves the item's data as it is.
void CraftSystem::AnnounceUnlocked(const ItemData_Scriptable& item) {
    itemUnlockedPanel->SetActive(true);
    gamePlayController->soundManager->ItemCraftedUnlocked();
    itemUnlockedIcon->sprite = item.itemSprite;
    itemUnlockedName->text = Localized(item.localizationKey);
}

// The amount is in pieces, including those from doubled crafts. Without a prefab or an anchor
// there is simply no toast.
void CraftSystem::ShowCraftToast(const Sprite& icon, int amount) {
    if (!craftToastPrefab || !toastAnchor) return;
    Object& toast = Instantiate(craftToastPrefab, toastLayer ? *toastLayer : *toastAnchor->object().Parent());
    Element& element = Element::Of(toast);
    element.position = toastAnchor->position;
    if (auto* line = toast.Get<ResourceUIItem>()) line->Setup(icon, amount);
    // The fade works on a CanvasGroup, so one is added below when the prefab has none.
    CanvasGroup* group = toast.Get<CanvasGroup>();
    // The toast hosts its own flight, which must end even when the window closes first.
    element.Start(RiseAndFade(element, group ? *group : toast.Add<CanvasGroup>(), toastRise, toastDuration));
}

}  // namespace tide
