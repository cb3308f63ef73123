/*
 * Builds the inventory window and hooks it up to the game controller. AddInventoryWindow puts the
 * inventory component on the root of the window, then adds the hero's picture, the statistics, the
 * tabs, the grids of slots and the two details popups, each step storing its widgets in the
 * component's fields. Tabs ask for a panel through ChangePanel, and the answer comes back through
 * OnPanelChanged, which marks the right tab and shows or hides the filters. AddInventory makes the
 * player's own window from this and binds the buttons that open and close it.
 */
#include "content/windows/hud.h"
#include "content/windows/items/details_windows.h"
#include "content/windows/items/item_widgets.h"
#include "content/windows/items/item_windows.h"
#include "content/windows/items/paper_doll.h"
#include "content/windows/kit/kit.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_container.h"
#include "game/core/data/resources_data.h"
#include "game/core/interface/ui_button_containers.h"
#include "game/core/interface/widgets.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/economy/inventory/item_details_window.h"
#include "game/economy/inventory/item_slot.h"
#include "game/economy/inventory/resource_details_window.h"

namespace tide {
namespace {

using Inventory = Inventory_Container;

// Four cells of 105 take 420 of the window's width of 516, which leaves 96 for the gaps and
// margins.
constexpr int kColumns = 4;
constexpr Vec2 kCellSize{105, 100};

/// Marks as new the resources that the player starts without, so that each wears a badge when he first gets some.
class NewResourceMarker : public Component {
    void OnStart() override {
        const GamePlayController& game = *GamePlayController::Find();
        for (ItemData_Scriptable& item : game.allItemsData->item) {
            // Assigned for every item, so an old mark is cleared as well as set: a resource with
            // an amount of 0 becomes new, one with 5 does not, and a unique item never does.
            item.isNew = !item.IsUnique() && game.resourcesData->GetResourceAmount(item.itemName) <= 0;
        }
    }
};

// The builder behind `slotPrefab`: it turns a bare object into a complete slot each time the
// prefab is instantiated.
void BuildSlot(Object& root) {
    const SlotParts tile = MakeItemTile(root, Sized(kCellSize.x, kCellSize.y));
    ItemSlot& slot = root.Add<ItemSlot>();
    slot.parentGameObject = root;
    slot.slotButton = MakeTileButton(root);
    slot.itemIconContainer = tile.icon;
    slot.itemCount = tile.amount;
    // The amount of a resource and the marks of gear are kept as two separate objects, so that one
    // slot can show either.
    slot.resourceObjects = tile.amount.object();

    const GearMarks gear = AddGearMarks(root);
    // The rules drain the first image over a piece's last hundred uses.
    Image& gloss = AddImage(gear.root, "Gloss", Filling(5), SurfaceSprite(Surface::Plain), kWhite.WithAlpha(0.14f));
    gloss.fill = ImageFill::Vertical;
    // The level and the durability bar are already there, so the gloss has to be moved in front of
    // them in the list to be the first image. That also draws it beneath them.
    gloss.object().SetSiblingIndex(0);
    slot.itemObjects = gear.root;
    slot.itemLevel = gear.level;
    slot.itemDurabilitiy = gear.durability;

    slot.slotFrame = AddTileFrame(root);
    slot.selectedSprite = slot.slotFrame->sprite;
    slot.selectedMark = AddWornMark(root);
    // AddBadge returns a part inside the badge; its parent is the whole badge, which is what has
    // to be shown and hidden.
    slot.newBadge = AddBadge(root).object().Parent();
}

void AddStatistics(Inventory& inventory, Object& column) {
    Object& row = AddRow(column, "Statistics", Sized(0, 38), 10);
    const auto add = [&row](std::string name, std::string icon) {
        return AddChip(row, std::move(name), Sized(0, 38), std::move(icon)).amountText;
    };
    inventory.healthStat = add("Health", "heart");
    inventory.meleeDamageStat = add("Melee", "PerkWarrior");
    inventory.gunWeaponDamageStat = add("Gun", "target");
    inventory.armorStat = add("Defence", "shield");
}

// `panelsButtons` must already be long enough to hold the index `panel`.
void AddPanelTab(Inventory& inventory, Object& tabs, int panel, std::string name, const std::string& key,
                 std::string icon) {
    Button& tab = AddTab(tabs, std::move(name), key, std::move(icon));
    // A white tint changes nothing, so a tab keeps its colours while it is disabled.
    tab.disabledTint = kWhite;
    tab.disabledSprite = {};
    // `panel` is captured by value because the handler outlives this call.
    tab.onClick.Subscribe(&inventory, [&inventory, panel] { inventory.ChangePanel(panel); });
    // The rules darken a tab's first child while its panel is shown.
    AddImage(tab.object(), "Nail", Centered(Pin::kTopRight, {-12, -12}, {6, 6}), DiscSprite())
        .object()
        .SetSiblingIndex(0);
    inventory.panelsButtons[panel] = tab.object();
}

void AddTabs(Inventory& inventory, Object& column) {
    Object& tabs = AddRow(column, "Tabs", Sized(0, 54), 6);
    // Indexed by the panel constants, so AMMO_PANEL must stay the largest of them; `panels` in
    // AddPanels is sized by the same rule.
    inventory.panelsButtons.resize(Inventory::AMMO_PANEL + 1);
    AddPanelTab(inventory, tabs, Inventory::RESOURCES_PANEL, "ResourcesFilter", "inventory.resources", "Wood");
    AddPanelTab(inventory, tabs, Inventory::ITEMS_PANEL, "EquipmentFilter", "inventory.gear", "IronSword");
    AddPanelTab(inventory, tabs, Inventory::AMMO_PANEL, "AmmoFilter", "inventory.ammo", "Ammo");

    Object& filters = AddRow(column, "Filters", Sized(0, 46), 6);
    // Shows all gear by choosing the gear panel again, so this tap also passes through the
    // OnPanelChanged handler below.
    AddTab(filters, "All", "inventory.all").onClick.Subscribe(&inventory, [&inventory] {
        inventory.ChangePanel(Inventory::ITEMS_PANEL);
    });
    AddTab(filters, "MeleeOnly", "inventory.melee").onClick.Subscribe(&inventory, &Inventory::CheckMeleeOnly);
    AddTab(filters, "GunsOnly", "inventory.guns").onClick.Subscribe(&inventory, &Inventory::CheckGunOnly);
    AddTab(filters, "ArmorOnly", "inventory.armor").onClick.Subscribe(&inventory, &Inventory::CheckArmorOnly);

    // Capturing `filters` by reference is sound after this function returns, because it refers to
    // the row in the window and not to a local object.
    inventory.OnPanelChanged.Subscribe(&inventory, [&inventory, &filters](int panel) {
        if (Object* tab = inventory.panelsButtons[panel]) SelectTab(*tab);
        filters.SetActive(panel == Inventory::ITEMS_PANEL);
        // Each change of panel puts the mark back on the first filter, so "All" must remain the
        // first child of the row.
        SelectTab(*filters.Children().front());
    });
}

// One scroll view holds all three grids. Each grid is stored twice: as an object in `panels`, to
// be switched by its index, and as an element that receives the slots.
void AddPanels(Inventory& inventory, Object& column) {
    ScrollView& view = AddScrollView(column, "Slots", Sized(0, 0));
    inventory.scrollRect = view;
    inventory.slotPrefab = {"Slot", BuildSlot};
    inventory.panels.resize(Inventory::AMMO_PANEL + 1);
    const auto add = [&](int panel, std::string name) {
        Object& grid = AddScrollGrid(view, std::move(name), kColumns, kCellSize);
        grid.Get<Layout>()->fitsContent = false;
        inventory.panels[panel] = grid;
        return grid.Get<Element>();
    };
    inventory.resourcesContent = add(Inventory::RESOURCES_PANEL, "ResourceSlots");
    inventory.equipmentContent = add(Inventory::ITEMS_PANEL, "GearSlots");
    inventory.ammoContent = add(Inventory::AMMO_PANEL, "AmmoSlots");
}

}  // namespace

Inventory& AddInventoryWindow(GamePlayController& game, Object& parent, std::string name, std::string titleKey) {
    const Window window = AddWindow(parent, std::move(name),
                                    {.titleKey = std::move(titleKey),
                                     .size = {516, 860},
                                     .closing = Closing::Custom,
                                     .closeName = "InventoryClose"});
    Inventory& inventory = window.root.Add<Inventory>();
    // Set before anything is built, because AddPaperDoll reaches the controller and its list of
    // items through the inventory. `game.allItemsData` must therefore be filled before this call.
    inventory.gamePlayController = game;
    inventory.itemsInfo = window.root.Add<AllItemsContainer>();
    inventory.itemsInfo->itemContainer = game.allItemsData;

    Object& column = AddColumn(window.body, "Column", Filling(), 8);
    AddPaperDoll(inventory, column, Sized(0, 256));
    AddStatistics(inventory, column);
    AddTabs(inventory, column);
    AddPanels(inventory, column);
    // The popups come last, once the fields of the window are filled, since AddItemDetails passes
    // the inventory to Init.
    inventory.itemDetailsWindow = AddItemDetails(inventory);
    inventory.resourceDetailsWindow = AddResourceDetails(window.root);
    return inventory;
}

void AddInventory(GamePlayController& game) {
    Inventory& inventory = AddInventoryWindow(game, game.object(), "Equipment", "inventory.title");
    game.inventory_Container = inventory;
    game.uIButtonData->Register("Equipment", inventory.object());
    game.object().Add<NewResourceMarker>();
    // Finds the button by the `closeName` given in AddInventoryWindow. The result is used without
    // a check, so the two names must be changed together.
    Button& close = *inventory.object().FindDescendant("InventoryClose")->Get<Button>();
    close.onClick.Subscribe(&game, &GamePlayController::CloseInventory);

    Button& open = AddHudButton(game, HudButton::Inventory);
    open.onClick.Subscribe(&game, &GamePlayController::OpenInventory);
    Object& badge = *AddBadge(open.object()).object().Parent();
    badge.SetSiblingIndex(1);
    // The badge on the button starts hidden.
    badge.SetActive(false);
    inventory.inventoryButton = open.object();
}

}  // namespace tide
