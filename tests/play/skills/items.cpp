/*
 * Handles items through the game's own windows, by tapping the buttons a player would, and checks
 * most results against the inventory data. Inspect opens the bag at an item for wearing, deleting,
 * eating and dropping; Trade serves both buying and selling; Craft works at the bench. Unique
 * items are counted as separate pieces and others as an amount, which Holdings hides from the
 * rest. Choose sets quantities wherever a slider asks for one.
 */
#include "tests/play/skills/items.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/slider.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/inventory_data.h"
#include "game/economy/crafting/craft_system.h"
#include "game/economy/data/scrolls.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/economy/inventory/item_details_window.h"
#include "game/economy/inventory/item_slot.h"
#include "game/economy/inventory/resource_details_window.h"
#include "game/economy/trade/inventory_ui.h"
#include "game/economy/trade/store_manager.h"
#include "tests/play/autoplayer.h"
#include "tests/play/game.h"
#include "tests/play/skills/gathering.h"
#include "tests/play/skills/island.h"

namespace tide {
namespace {

const ItemData_Scriptable& Definition(const Autoplayer& player, std::string_view item) {
    const ItemData_Scriptable* definition = Game().allItemsData->GetItemByName(item);
    // The check must come before the dereference, as a name that is not known yields null.
    player.Expect(definition, fmt::format("there is an item named {}", item));
    return *definition;
}

// Gives one count for both kinds of item, so that Trade and Craft can compare before and after
// without telling them apart.
int Holdings(const ItemData_Scriptable& item) {
    return item.IsUnique() ? CountOfGear(item.itemName) : Owned(item.itemName);
}

bool IsWorn(std::string_view item) {
    return std::ranges::any_of(Game().inventoryData->GetEquippedItems(),
                               [item](const ItemPtr& worn) { return worn->baseItemData->itemName == item; });
}

/// Taps the track at about the right place, and steps from there.
void Choose(Autoplayer& player, Slider& slider, int quantity) {
    const auto wanted = static_cast<float>(quantity);
    // An amount beyond the slider's ends would keep the loop below stepping in vain, so it is
    // refused before any tap.
    player.Expect(slider.Min() <= wanted && wanted <= slider.Max(), fmt::format("the slider reaches {}", quantity));
    // Comparing floats exactly works because the wanted value is a whole number, which the slider
    // has to land on.
    if (slider.Value() == wanted) return;
    player.Tap(slider.object());
    const Rect track = Element::Of(*slider.handle->object().Parent()).ScreenRect();
    // Turns the value into a place on the track: from 1 to 11, a wanted 6 lies at 0.5, the middle.
    // A tap may miss by a little, which the stepping below makes good.
    player.TapAt({Lerp(track.min.x, track.max.x, InverseLerp(slider.Min(), slider.Max(), wanted)), track.Center().y});
    const Object& picker = *slider.object().Parent();
    // Picks the direction anew each time from the current value, so overshooting corrects itself.
    player.KeepOn(
        "the quantity to be set", [&] { return slider.Value() == wanted; },
        [&] { player.Tap(*picker.FindChild(slider.Value() < wanted ? "More" : "Less")); });
}

void LearnScroll(Autoplayer& player, std::string_view item) {
    player.Tap("ScrollsTab");
    player.Tap(fmt::format("Scroll_{}", item));
    player.Tap("UnlockScroll");
    player.Tap("ClaimScroll");
    // Goes back to the recipes, where Craft taps next.
    player.Tap("RecipesTab");
}

/// Opens the bag, and in it the details of that item or resource.
void Inspect(Autoplayer& player, std::string_view item) {
    player.Tap("Inventory_Button");
    // Gear is listed under its own filter, which has to be set before the slot is looked up.
    if (Definition(player, item).IsUnique()) player.Tap("EquipmentFilter");
    const ItemSlot* slot = Game().inventory_Container->GetSlotByItemName(item);
    player.Expect(slot, fmt::format("the bag holds {}", item));
    player.Tap(slot->object());
}

void Trade(Autoplayer& player, std::string_view item, int amount, bool buying) {
    const ItemData_Scriptable& definition = Definition(player, item);
    OpenStation(player, "TradeStore");
    player.Wait(0.1f);
    const StoreManager& store = *Game().weaponStore->Get<StoreManager>();
    const InventoryUI& goods = *(buying ? store.shopInventoryUI : store.playerInventoryUI);
    const std::vector<SlotButton*> slots = goods.contentGrid->GetAllInChildren<SlotButton>();
    // Matches by the address of the definition, not by name, so both sides must come from the same
    // item data.
    const auto slot =
        std::ranges::find(slots, &definition, [](SlotButton* offer) { return offer->Item()->baseItemData; });
    player.Expect(slot != slots.end(), fmt::format("{} can be traded", item));

    // Worked out before the trade: of 5 held, buying 2 should leave 7 and selling 2 should leave
    // 3.
    const int expected = Holdings(definition) + (buying ? amount : -amount);
    player.Tap((*slot)->object());
    // No quantity is set for gear, so one piece changes hands; a larger amount would fail the
    // check of the holdings.
    if (!definition.IsUnique()) Choose(player, *store.detailsWindow->quantitySlider, amount);
    player.Tap("TradeDetails/Trade");
    player.Expect(Holdings(definition) == expected, fmt::format("{} {} changed hands", amount, item));
    player.Tap("TradeScreen/Close");
}

}  // namespace

int CountOfGear(std::string_view item) {
    const auto matches = [item](const ItemPtr& owned) {
        // An instance without item data is skipped.
        return owned->baseItemData && owned->baseItemData->itemName == item;
    };
    return static_cast<int>(std::ranges::count_if(Game().inventoryData->itemInstances, matches));
}

void Craft(Autoplayer& player, std::string_view item, int times) {
    const ItemData_Scriptable& definition = Definition(player, item);
    const CraftSystem& bench = *Game().craftSystem;
    // Comes before the scroll is learned, since LearnScroll taps tabs of this window.
    OpenStation(player, "WorkBench");
    // The scroll is read only for items that need one; for others it may not be set.
    if (definition.needReciept && !definition.scroll->craftType.scrollUnlockedForCraft) LearnScroll(player, item);
    player.Expect(bench.CanCraftItem(definition),
                  fmt::format("the ingredients and the workbench suffice for {}", item));

    const int before = Holdings(definition);
    player.Tap(fmt::format("Recipe_{}", item));
    if (times > 1) {
        player.Tap("CraftMany");
        // The slider is set only for a batch; a single run has its own button and needs none.
        Choose(player, *bench.resourceCountSlider, times);
    }
    player.Tap(times > 1 ? "CraftBatch" : "CraftButton");
    // Asks for at least this many, since a recipe or a reward may add more; Trade, by contrast,
    // wants the exact number.
    player.Expect(Holdings(definition) >= before + times, fmt::format("{} was crafted", item));
    if (player.IsShown("ClaimCraftedItem")) player.Tap("ClaimCraftedItem");
    // A quest that this craft completed may have put its reward in front.
    if (!player.CanTap("CraftingPanel/Close") && player.onInterrupted) player.onInterrupted();
    // The handler above may have closed the panel already, and then there is no button to tap.
    if (Game().craftingPanel->IsActive()) player.Tap("CraftingPanel/Close");
}

void Wear(Autoplayer& player, std::string_view item) {
    // Returns before the bag is opened, as the button may not offer to equip what is already worn.
    if (IsWorn(item)) return;
    Inspect(player, item);
    player.Tap("ItemDetails/Equip");
    player.Tap("InventoryClose");
    player.Expect(IsWorn(item), fmt::format("{} is worn", item));
}

void Delete(Autoplayer& player, std::string_view item) {
    Inspect(player, item);
    player.Tap("ItemDetails/Delete");
    player.Tap("InventoryClose");
}

void Eat(Autoplayer& player, std::string_view food) {
    Inspect(player, food);
    player.Tap("ResourceDetails/Eat");
    player.Tap("InventoryClose");
}

void Drop(Autoplayer& player, std::string_view resource, int amount) {
    Inspect(player, resource);
    player.Tap("ResourceDetails/Drop");
    // The slider belongs to the step that the Drop button opens, so it is set after that tap and
    // before Confirm.
    Choose(player, *Game().inventory_Container->resourceDetailsWindow->quantitySlider, amount);
    player.Tap("ResourceDetails/Confirm");
    player.Tap("InventoryClose");
}

void Sell(Autoplayer& player, std::string_view item, int amount) {
    Trade(player, item, amount, false);
}

void Buy(Autoplayer& player, std::string_view item, int amount) {
    Trade(player, item, amount, true);
}

}  // namespace tide
