/*
 * Builds the resource store's window with a tab for selling and one for buying, and hands its
 * parts to a ResourceStore component. Tabs call ChangePanel by name, while the wood button passes
 * the current stock and the batch terms to ShowSellRange. The range panel below that button is
 * built in full and then hidden.
 */
#include "content/windows/kit/kit.h"
#include "content/windows/village/village_windows.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/resources_data.h"
#include "game/economy/stores/resource_store.h"

namespace tide {
namespace {

/// Wood goes in batches of five, each worth two coins.
constexpr int kWoodBatch = 5;
constexpr int kCoinsPerBatch = 2;

void AddSellRange(ResourceStore& store, Object& parent) {
    Object& range = AddColumn(parent, "Range", Sized(0, 120), 10);
    Object& scale = AddRow(range, "Scale", Sized(0, 48));
    store.minSellCount = AddText(scale, "Least", Sized(44, 40), kHeadingText);
    store.rangeSlider = AddSlider(scale, "Amount", Sized(0, 48));
    store.maxSellCount = AddText(scale, "Most", Sized(44, 40), kHeadingText);
    Object& deal = AddRow(range, "Deal", Sized(0, 52));
    AddIcon(deal, "Wood", Sized(48, 48));
    store.currentSellCount = AddText(deal, "Given", Sized(70, 44), kTitleText);
    AddIcon(deal, "Money", Sized(48, 48));
    store.getResourceCount = AddText(deal, "Gained", Sized(70, 44), kTitleText);
    store.rangePanel = range;
    range.SetActive(false);
}

}  // namespace

void AddResourceStoreWindow(GamePlayController& game) {
    const Window window =
        AddWindow(game.object(), "ResourceStore", {.titleKey = "store.resources", .size = {460, 380}});
    ResourceStore& store = window.root.Add<ResourceStore>();
    Object& tabs = AddRow(window.body, "Tabs", TopStrip(60));
    store.sellPanelButton = AddButton(tabs, "SellTab", Sized(0, 60), {.key = "market.sell", .tone = Tone::Wood});
    store.buyPanelButton = AddButton(tabs, "BuyTab", Sized(0, 60), {.key = "market.buy", .tone = Tone::Wood});
    store.sellPanelButton->onClick.Subscribe(&store, [&store] { store.ChangePanel("Sell"); });
    store.buyPanelButton->onClick.Subscribe(&store, [&store] { store.ChangePanel("Buy"); });

    // Both pages fill the same area below the tabs: 60 for the strip and 12 for the gap.
    const Placement page = Filling({0, 72, 0, 0});
    store.buyPanel = AddLabel(window.body, "market.empty", page, kBodyText).object();
    store.sellPanel = AddColumn(window.body, "Sell", page, 14);
    // The button's lambda keeps this reference, so the resource data must be set before this call
    // and outlive the window.
    const ResourcesData_Scriptable& stock = *game.resourcesData;
    AddButton(*store.sellPanel, "SellWood", Sized(220, 64), {.key = "item.Wood", .icon = "Wood"})
        .onClick.Subscribe(&store, [&store, &stock] {
            // The stock is read at each tap, so the range follows what the player has now and not
            // what there was at building.
            store.ShowSellRange(stock.GetResourceAmount("Wood"), kWoodBatch, kCoinsPerBatch);
        });
    AddSellRange(store, *store.sellPanel);
    // Comes after both pages are assigned, since they overlap and nothing above hides either.
    store.ChangePanel("Sell");
    game.store = window.root;
}

}  // namespace tide
