/*
 * Builds the village's windows: the armor store, the building upgrade panel and the warehouse,
 * with the resource store added from its own source. AddVillageStores loads the catalogue first,
 * because the armor rows are made from it once, one for each offer. Windows with tabs share
 * AddPanelTab, which calls the component's ChangePanel with the panel's name, and each such window
 * opens its first panel only after both are assigned. The components keep references to the
 * elements and change them later; the code here sets only the starting layout and the
 * subscriptions.
 */
#include "content/windows/village/village_windows.h"

#include <span>

#include "content/windows/kit/kit.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/storage/record.h"
#include "game/core/controller/game_play_controller.h"
#include "game/economy/buildings/building_upgrade_ui.h"
#include "game/economy/data/legacy_purchases.h"
#include "game/economy/lumberjack/resource_container.h"
#include "game/economy/stores/armor_store.h"
#include "game/economy/stores/ware_house_upgrade.h"

namespace tide {
namespace {

using Rarity = ItemData_Scriptable::ItemRarity;

// Only the look of an offer: `tile` picks the color of the slot's frame and has no effect on the
// price or the armor value.
struct ArmorPicture {
    const char* icon;
    Rarity tile;
};
/// In the order of the catalogue.
constexpr ArmorPicture kChestPictures[] = {
    {"WoodArmor", Rarity::Uncommon}, {"IronArmor", Rarity::Rare}, {"GoldArmor", Rarity::Epic}};
// Matched by index with the head offers, so reordering the catalogue calls for the same change
// here.
constexpr ArmorPicture kHeadPictures[] = {
    {"BronzeHelm", Rarity::Uncommon}, {"IronHelmet", Rarity::Rare}, {"GoldHelm", Rarity::Epic}};

/// A tab that turns `window` to the panel of that name.
template <class Tabbed>
Button& AddPanelTab(Tabbed& window, Object& tabs, const std::string& panel, const std::string& key, std::string icon) {
    Button& tab = AddTab(tabs, panel + "Tab", key, std::move(icon));
    // The open tab takes no taps, but is lit and not greyed.
    tab.disabledTint = kWhite;
    tab.disabledSprite = {};
    // `panel` is captured by copy, as the parameter may refer to a temporary string made from a
    // literal at the call.
    tab.onClick.Subscribe(&window, [&window, panel] { window.ChangePanel(panel); });
    return tab;
}

// Appends one entry to each list in `rows` that it fills, so the same index means the same offer
// in all of them. Skipping an entry for one offer would shift those after it.
void AddArmorRow(Object& list, const ArmorOffer& offer, const ArmorPicture& picture, const ArmorStore::Rows& rows) {
    Object& card = MakeRow(AddPanel(list, offer.armorName, Sized(0, 100)), 10, {12, 10});
    AddSlot(card, "Picture", Sized(78, 78), picture.icon).frame.color = RarityColor(picture.tile);

    Object& words = AddColumn(card, "Words", Sized(0, 78), 0);
    rows.name.emplace_back(AddText(words, "Name", Sized(0, 46), kHeadingText.Size(21).Left()));
    Object& value = AddRow(words, "Value", Sized(0, 30), 4);
    AddIcon(value, "shield", Sized(28, 28));
    rows.value.emplace_back(AddText(value, "Number", Sized(0, 30), kBodyText.Left()));

    Button& button = CelebrateTaps(AddButton(card, "Buy", Sized(128, 62), {.tone = Tone::Gold}));
    rows.buttons.emplace_back(button);
    Object& face = button.object();
    // The price, the owned label and the lock lie on the same button face. None is hidden here;
    // the store gets each in a list of its own and can switch them apart.
    Object& price = AddRow(face, "Price", Filling({10, 4, 10, 10}), 2);
    rows.buy.emplace_back(price);
    AddIcon(price, "cash", Sized(38, 38));
    rows.cost.emplace_back(AddText(price, "Cost", Sized(0, 40), kLabelText.OneLine()));
    rows.state.emplace_back(AddLabel(face, "armor.owned", Filling({8, 4, 8, 10}), kLabelText.OneLine()));
    rows.disabled.emplace_back(AddIcon(face, "lock", Centered(Pin::kTopRight, {-6, -6}, {28, 28})).object());
}

// `buy` is the store's method for this kind of armor, so chest and head lists share this code and
// differ only in their arguments. `pictures` must not be empty, as its size is a divisor below.
Object& AddArmorList(ArmorStore& store, Object& parent, std::string name, const std::vector<ArmorOffer>& offers,
                     std::span<const ArmorPicture> pictures, const ArmorStore::Rows& rows,
                     void (ArmorStore::*buy)(std::string_view)) {
    Object& list = AddColumn(parent, std::move(name), Filling(), 8);
    for (std::size_t i = 0; i < offers.size(); ++i) {
        // The remainder keeps the index in range for a longer catalogue: with three pictures, a
        // fourth offer (i = 3) takes picture 0 again.
        AddArmorRow(list, offers[i], pictures[i % pictures.size()], rows);
        // Must directly follow AddArmorRow, whose new button is the last in the list. The name is
        // copied into the lambda, so a tap doesn't depend on `offers`.
        rows.buttons.back()->onClick.Subscribe(&store,
                                               [&store, buy, name = offers[i].armorName] { (store.*buy)(name); });
    }
    return list;
}

Object& AddArmorStoreWindow(Object& parent, const ArmorData& stock) {
    const Window window = AddWindow(parent, "ArmorStore", {.titleKey = "building.ArmorStore", .size = {500, 550}});
    ArmorStore& store = window.root.Add<ArmorStore>();
    Object& column = AddColumn(window.body, "Column", Filling(), 10);
    Object& tabs = AddRow(column, "Tabs", Sized(0, 60));
    store.chestArmorButton = AddPanelTab(store, tabs, "Chest", "armor.chest", "IronArmor");
    store.headArmorButton = AddPanelTab(store, tabs, "Head", "armor.head", "IronHelmet");

    // Holds three rows: 3 x 100 plus two gaps of 8 is 316 of the 320. A fourth would need 424.
    Object& lists = AddElement(column, "Lists", Sized(0, 320));
    store.chestArmorPanel = AddArmorList(store, lists, "Chest", stock.chestArmors, kChestPictures, store.ChestRows(),
                                         &ArmorStore::BuyOrEquipChestArmor);
    store.headArmorPanel = AddArmorList(store, lists, "Head", stock.headArmors, kHeadPictures, store.HeadRows(),
                                        &ArmorStore::BuyOrEquipHeadArmor);
    // Needs both lists assigned, as they fill the same element and one has to give way to the
    // other.
    store.ChangePanel("Chest");
    AddLabel(column, "armor.hint", Sized(0, 50), kNoteText);
    return window.root;
}

/// A large icon before turning rays.
Image& AddShowpiece(Object& column, std::string icon) {
    Object& stage = AddElement(column, "Showpiece", Sized(0, 150));
    // Added before the icon so that the icon is drawn over the rays.
    AddSunburst(stage, Sized(200, 200));
    return AddIcon(stage, std::move(icon), Sized(130, 130));
}

/// Tells how many logs a part of the lumber camp takes.
void AddCampFigure(Object& column, const std::string& icon, const std::string& key, int logs) {
    Object& card = MakeRow(AddPanel(column, icon, Sized(0, 110)), 10, {12, 10});
    AddIcon(card, icon, Sized(84, 84));
    AddLabel(card, key, Sized(0, 70), kHeadingText.Size(22).Left());
    // Written once when the window is built, so the figure doesn't follow a later change of
    // capacity or load.
    AddSlot(card, "Logs", Sized(84, 84), "Wood").amount.text = std::to_string(logs);
}

}  // namespace

void AddVillageStores(GamePlayController& game) {
    game.boughtBuildings = &Static<BoughtBuildings>();
    game.armorData = &Static<ArmorData>();
    // Both loads run before the loop starts, so a failure of the first doesn't stop the second. An
    // error is only logged, and the armor window is then built from whatever the catalogue holds.
    for (const Status& status :
         {LoadData("older_buy_zones.json", *game.boughtBuildings), LoadData("armor_store.json", *game.armorData)}) {
        if (!status) Log::Error("{}", status.Error());
    }
    game.armorStore = AddArmorStoreWindow(game.object(), *game.armorData);
    AddResourceStoreWindow(game);
}

void AddBuildingUpgradeWindow(Object& parent) {
    // The component sits on this owner and not on the window's root, so hiding `rootPanel` doesn't
    // disable the component that has to show it again.
    Object& owner = parent.AddChild("BuildingUpgradeUI");
    const Window window = AddWindow(owner, "BuildingUpgrade", {.size = {470, 450}, .closing = Closing::Custom});
    BuildingUpgradeUI& panel = owner.Add<BuildingUpgradeUI>();
    panel.rootPanel = window.root;
    // The window is given no title key, because its title is the building's name, set through this
    // text.
    panel.buildingNameText = window.title;
    panel.closeButton = window.close;

    Object& column = AddColumn(window.body, "Column", Filling(), 10);
    panel.buildingIconImage = AddShowpiece(column, {});
    panel.levelText = AddText(column, "Level", Sized(0, 36), kHeadingText);
    // Left empty here; the panel gets the chip prefab below to fill it with the costs of a
    // building.
    panel.resourcesContainer = AddRow(column, "Costs", Sized(0, 56));
    panel.resourceUIPrefab = ChipPrefab({130, 44});
    panel.upgradeButton = AddButton(column, "Upgrade", Sized(280, 72), {.key = "building.upgrade", .icon = "upgrade"});
    panel.upgradeButtonText = ButtonText(*panel.upgradeButton);
}

Object& AddWarehouseWindow(Object& parent, ResourceContainer& container, int workerLoad) {
    const Window window =
        AddWindow(parent, "Warehouse", {.titleKey = "warehouse.title", .size = {450, 530}, .tone = Tone::Wood});
    WareHouseUpgrade& panel = window.root.Add<WareHouseUpgrade>();
    // The container is kept by reference and must outlive the window. It and its type are set
    // before ChangePanel runs at the end.
    panel.currentResourceContainer = container;
    panel.warehouseType = container.containerType;

    Object& tabs = AddRow(window.body, "Tabs", TopStrip(60));
    panel.collectPanelButton = AddPanelTab(panel, tabs, "Collect", "warehouse.stock", "Wood");
    panel.upgradePanelButton = AddPanelTab(panel, tabs, "Upgrade", "warehouse.upgrades", "upgrade");
    // The stock and the upgrades share this area, below the tab strip of 60 and a gap of 10.
    const Placement page = Filling({0, 70, 0, 0});

    Object& stock = AddColumn(window.body, "Stock", page, 8);
    AddShowpiece(stock, "Wood");
    panel.collectedResource = AddText(stock, "Amount", Sized(0, 44), kTitleText.Size(38));
    AddLabel(stock, "warehouse.hint", Sized(0, 54), kBodyText);
    panel.collectResourceButton = AddButton(stock, "Collect", Sized(280, 72), {.key = "warehouse.collect"});
    panel.collectResourceButton->onClick.Subscribe(&panel, &WareHouseUpgrade::CollectResource);
    CelebrateTaps(*panel.collectResourceButton);
    panel.collectPanel = stock;

    Object& upgrades = AddColumn(window.body, "Upgrades", page, 10);
    AddCampFigure(upgrades, "warehouse", "warehouse.capacity", container.capacity);
    AddCampFigure(upgrades, "lumberjack", "warehouse.load", workerLoad);
    AddLabel(upgrades, "0144", Sized(0, 60), kHeadingText);
    panel.upgradePanel = upgrades;
    panel.ChangePanel("Collect");
    return window.root;
}

}  // namespace tide
