/*
 * Builds the workbench window with its two pages, one for crafting recipes and one for unlocking
 * scrolls, and the panels and toasts that announce a result. Each page is an object with its own
 * CraftSystem: AddPage makes the shared part, a list over a card, and AddRecipesPage and
 * AddScrollsPage fill the card through the system's `selectionPanel`, so AddPage has to come
 * first. The code here mostly creates elements and stores them in the fields of the system that
 * drives them. WorkbenchTabs, on the window itself, shows one page at a time.
 */
#include <algorithm>

#include "content/windows/hud.h"
#include "content/windows/items/item_widgets.h"
#include "content/windows/items/item_windows.h"
#include "content/windows/kit/kit.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/interface/widgets.h"
#include "game/economy/crafting/craft_system.h"
#include "game/economy/data/scrolls.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/player/progression/experience_controller.h"

namespace tide {
namespace {

constexpr int kColumns = 5;
constexpr Vec2 kCellSize{82, 78};
// Four chips fill the grid of AddChipGrid, two by two: 2 * 39 + 7 = 85 units in a strip of 88.
// More would run into the buttons below.
constexpr int kMostIngredients = 4;
constexpr float kCardHeight = 226;
constexpr float kCardMargin = 12;
constexpr float kTileSide = 124;
/// Left of the words beside the selected item's tile.
constexpr float kBesideTile = kCardMargin + kTileSide + 14;

/// Switches between the two pages. The window always opens on the recipes.
class WorkbenchTabs : public Component {
public:
    // All four are dereferenced without a test, so they must be set before the component is first
    // enabled.
    Ref<Object> recipesTab, recipesPage, scrollsPage, scrollsBadge;

    void ShowScrolls(bool scrolls) {
        recipesPage->SetActive(!scrolls);
        scrollsPage->SetActive(scrolls);
    }

private:
    // Runs each time that the window is shown, so the page chosen last time is not kept. The tab's
    // look and the page are set separately and have to agree.
    void OnEnable() override {
        SelectTab(*recipesTab);
        ShowScrolls(false);
    }

    void OnLateFrame() override {
        const GamePlayController& game = *GamePlayController::Find();
        const int level = game.experienceController->experienceData.currentLevel;
        // The badge is on while at least one scroll is still locked and within the player's level.
        // At level 5, a locked scroll of level 5 lights it and one of level 6 does not. Whether
        // the player can pay for it plays no part.
        scrollsBadge->SetActive(
            std::ranges::any_of(game.scrollsData->scrolls, [level](const Scrolls_Scriptable* scroll) {
                return !scroll->craftType.scrollUnlockedForCraft && scroll->craftType.requiredLevel <= level;
            }));
    }
};

// Builds one cell of the list, for recipes and scrolls alike, and hands its parts to the
// CraftSlot.
void BuildEntry(Object& root) {
    const SlotParts tile = MakeItemTile(root, Sized(kCellSize.x, kCellSize.y));
    MakeTileButton(root);
    CraftSlot& slot = root.Add<CraftSlot>();
    slot.icon = tile.icon;
    // The text that holds an amount on other item tiles serves as the caption here, in a size that
    // suits the small cell.
    slot.caption = tile.amount;
    tile.amount.fontSize = 18;
    slot.selectedMark = AddTileFrame(root).object();
    slot.lockMark = AddIcon(root, "lock", Centered(Pin::kTopRight, {-17, -17}, {28, 28})).object();
}

void BuildToast(Object& root) {
    MakeChip(root, Sized(150, 60), {}, Surface::Shade);
    root.Add<PopIn>(0.3f);
}

/// A list over a card that shows the selected entry. The two modes fill the card beside and below its tile.
CraftSystem& AddPage(GamePlayController& game, Object& body, std::string name, std::string hintIcon,
                     const std::string& hintKey) {
    // The 60 units left free at the top hold the row of tabs, which is 52 high, and a gap of 8.
    Object& page = AddColumn(body, std::move(name), Filling({0, 60, 0, 0}), 8);
    CraftSystem& craft = page.Add<CraftSystem>();
    craft.gamePlayController = game;
    craft.resourcesData = game.resourcesData;
    craft.allItemsData = game.allItemsData;
    craft.inventoryContainer = game.inventory_Container;
    craft.craftableWindow = AddScrollGrid(AddScrollView(page, "List", Sized(0, 0)), "Entries", kColumns, kCellSize);
    craft.craftableWindow->Get<Layout>()->fitsContent = false;

    Object& card = AddPanel(page, "Card", Sized(0, kCardHeight));
    // Hint and selection share the card's area: the hint is for when no entry is selected, the
    // selection for when one is.
    craft.selectionHint = AddEmptyHint(card, std::move(hintIcon), hintKey);
    Object& selection = *(craft.selectionPanel = AddElement(card, "Selection"));
    const SlotParts tile =
        AddItemTile(selection, "Tile", Pinned(Pin::kTopLeft, {kCardMargin, -kCardMargin}, Vec2(kTileSide)));
    craft.currentCraftablleItemSprite = tile.icon;
    craft.currentCraftableItemCount = tile.amount;
    craft.currentCraftableItemName =
        AddText(selection, "Name", TopStrip(32, {kBesideTile, 12, kCardMargin, 0}), kHeadingText.Left().OneLine());
    return craft;
}

Object& AddChipGrid(CraftSystem& craft) {
    // Starts right of the tile and below the name. The card must be at least 150 + 2 * 147 + 7 +
    // 12 = 463 units wide for both columns to fit.
    Object& grid =
        AddGrid(*craft.selectionPanel, "Needs", TopStrip(88, {kBesideTile, 50, kCardMargin, 0}), 2, {147, 39}, 7);
    grid.Get<Layout>()->alignment = Pin::kTopLeft;
    return grid;
}

Object& AddButtonRow(CraftSystem& craft) {
    return AddRow(*craft.selectionPanel, "Buttons", BottomStrip(64, {kCardMargin, 15}), 10);
}

void AddCountPanel(CraftSystem& craft) {
    const Window window = AddWindow(craft.object(), "CraftCount",
                                    {.titleKey = "craft.howMany", .size = {460, 400}, .order = CanvasOrder::kPopup});
    // The window is a child of the page, which is a column; without this the column would place it
    // among the list and the card.
    Element::Of(window.root).ignoresLayout = true;
    craft.resourceCountUI = window.root;
    Object& column = AddColumn(window.body, "Column", Filling(), 8);

    Object& result = AddRow(column, "Result", Sized(0, 124), 12);
    craft.currentCraftItemIcon = AddItemTile(result, "Tile", Sized(124, 124)).icon;
    AddText(result, "Times", Sized(30, 50), kTitleText, "×");
    craft.currentCraftCount = AddText(result, "Count", Sized(110, 70), kBannerText.Left().OneLine());

    craft.resourceCountSlider = AddQuantityPicker(column, Sized(0, 54));
    Object& limits = AddElement(column, "Limits", Sized(0, 36));
    // Both limits have the same area and differ in alignment, which puts the least at the left end
    // and the most at the right.
    craft.minimumCraftCount = AddText(limits, "Least", Filling({64, 0, 64, 14}), kBodyText.Left());
    craft.maximumCraftCount = AddText(limits, "Most", Filling({64, 0, 64, 14}), kBodyText.Right());
    craft.craftButtonWithCount =
        AddButton(column, "CraftBatch", Sized(280, 68), {.key = "craft.make", .icon = "anvil"});
}

CraftSystem& AddRecipesPage(GamePlayController& game, Object& body) {
    CraftSystem& craft = AddPage(game, body, "Recipes", "workbench", "craft.hint");
    craft.craftablePrefab = {"Recipe", BuildEntry};
    Object& needs = AddChipGrid(craft);
    // The chips are made once, up to the greatest number a recipe can show, and are kept in the
    // order in which the grid lays them out.
    for (int i = 0; i < kMostIngredients; ++i)
        craft.ingredientsSlots.emplace_back(AddChip(needs, "Need", Sized(0, 39)));

    Object& buttons = AddButtonRow(craft);
    craft.openCountButton = AddButton(buttons, "CraftMany", Sized(170, 0), {.key = "craft.many", .tone = Tone::Blue});
    craft.openCountButton->onClick.Subscribe(&craft, &CraftSystem::OpenCountPanel);
    craft.craftButton = AddButton(buttons, "CraftButton", Sized(0, 0), {.key = "craft.make", .icon = "anvil"});

    // Covers the row of buttons: in the card of 226 units it reaches from 146 to 212 below the
    // top, and the buttons from 147 to 211. It is added after them so that it lies on top.
    Object& note = AddImage(*craft.selectionPanel, "WorkbenchNote", Filling({kCardMargin, 146, kCardMargin, 14}),
                            ButtonSprite(Tone::Red))
                       .object();
    note.Add<PopIn>();
    AddIcon(note, "workbench", Pinned(Pin::kLeft, {12, 3}, {46, 46}));
    AddText(note, "Text", Filling({64, 6, 14, 11}), kLabelText.OneLine());
    craft.requiredLevelWorkbenchTitle = note;
    AddCountPanel(craft);
    return craft;
}

CraftSystem& AddScrollsPage(GamePlayController& game, Object& body) {
    CraftSystem& craft = AddPage(game, body, "Scrolls", "scroll", "scrolls.hint");
    craft.craftSystemType = CraftSystemType::ScrollsCraft;
    craft.craftablePrefab = {"Scroll", BuildEntry};
    craft.scrolls = game.scrollsData->scrolls;
    // The sort is stable, so scrolls of the same level keep the order of the data: levels 3, 1, 3
    // become 1, 3, 3 with the two threes as they were.
    std::ranges::stable_sort(craft.scrolls, {}, [](const auto* scroll) { return scroll->craftType.requiredLevel; });

    Object& facts = AddElement(*craft.selectionPanel, "Facts", TopStrip(85, {kBesideTile, 50, kCardMargin, 0}));
    ResourceUIItem& level = AddChip(facts, "Level", TopStrip(39), "Experience");
    // The label leaves 50 units for the icon on the left and 56 for the number, which is aligned
    // to the right end of the same chip.
    AddLabel(level.object(), "scrolls.level", Filling({50, 2, 56, 2}), kBodyText.Left().OneLine());
    level.amountText->alignment = Pin::kRight;
    // The level chip stands in for the ingredients on this page, and its text is also the field
    // for the required level.
    craft.ingredientsSlots = {level};
    craft._requiredLevel = level.amountText;

    const auto addChip = [](Object& row, std::string icon) {
        return AddChip(row, "Statistic", Sized(147, 39), std::move(icon)).amountText;
    };
    // The groups all lie on the same strip at the bottom of the facts, so they would overlap if
    // more than one were shown. With the level chip above, 39 + 7 + 39 makes up the 85 units.
    const auto addGroup = [&facts](std::string name) {
        return &AddRow(facts, std::move(name), BottomStrip(39), 7, Pin::kLeft);
    };
    craft.meleeDamage = addChip(*(craft.meleeWeaponsStat = addGroup("Melee")), "PerkWarrior");
    craft.armorValue = addChip(*(craft.armorStat = addGroup("Armor")), "shield");
    craft.weaponDamage = addChip(*(craft.gunWeaponsStat = addGroup("Gun")), "PerkWarrior");
    // Goes into the group that the line before created, so the two must stay in this order.
    craft.weaponAttackRate = addChip(*craft.gunWeaponsStat, "clock");

    Object& buttons = AddButtonRow(craft);
    // As wide as the item's tile and with the same left margin, so it stands squarely beneath it.
    craft.scrollsCount = AddChip(buttons, "Blueprints", Sized(kTileSide, 44), "Blueprint").amountText;
    craft.craftButton = AddButton(buttons, "UnlockScroll", Sized(0, 0), {.key = "scrolls.unlock", .icon = "scroll"});
    // Matches the state in which WorkbenchTabs opens, with the recipes in front.
    craft.object().SetActive(false);
    return craft;
}

/// Outside the window, as the harbor crafts its cannons while that is closed.
void AddUnlockedPanel(GamePlayController& game, CraftSystem& craft, std::string name, const std::string& titleKey,
                      std::string claimName) {
    Object& screen = AddScreen(game.object(), std::move(name), CanvasOrder::kReward);
    screen.SetActive(false);
    AddBackdrop(screen, 0.93f);
    Object& stage = AddElement(screen, "Stage", Sized(500, 640));
    stage.Add<PopIn>(0.4f);
    AddSunburst(stage, Centered(Pin::kCenter, {0, 30}, {520, 520}));
    AddRibbon(stage, titleKey, Centered(Pin::kTop, {0, -50}, {420, 72}), Tone::Gold);
    craft.itemUnlockedPanel = screen;
    craft.itemUnlockedIcon = AddIcon(stage, {}, Centered(Pin::kCenter, {0, 30}, {220, 220}));
    craft.itemUnlockedIcon->object().Add<IdleMotion>(IdleMotion::Kind::Bob);
    craft.itemUnlockedName = AddText(stage, "Name", Centered(Pin::kCenter, {0, -150}, {460, 56}), kTitleText.Size(40));
    // The handler just closes the panel; it hands out nothing itself.
    AddButton(stage, std::move(claimName), Pinned(Pin::kBottom, {0, 20}, {260, 72}), {.key = "craft.great"})
        .onClick.Subscribe(&screen, [&screen] { screen.SetActive(false); });
}

}  // namespace

void AddCraftWindow(GamePlayController& game) {
    // It fits between the task and the bag button, which both stay in use: what was made is worn straight away.
    const Window window = AddWindow(game.object(), "CraftingPanel",
                                    {.titleKey = "craft.title",
                                     .size = {516, 656},
                                     .order = CanvasOrder::kWindow - 1,
                                     .modal = false,
                                     .offset = {0, -38}});
    // Dims the scene and clears the sides of the display for as long as the window is shown, but
    // leaves the task in place.
    ShareScreenWithHud(game, window.root);
    game.craftingPanel = window.root;

    CraftSystem& recipes = AddRecipesPage(game, window.body);
    CraftSystem& scrolls = AddScrollsPage(game, window.body);
    game.craftSystem = recipes;
    AddUnlockedPanel(game, recipes, "ItemUnlocked", "craft.newItem", "ClaimCraftedItem");
    AddUnlockedPanel(game, scrolls, "ScrollUnlocked", "scrolls.newRecipe", "ClaimScroll");
    recipes.craftToastPrefab = {"CraftToast", BuildToast};
    // Toasts have a screen of their own under the game object, so closing the window does not take
    // them along. It lies one order below the reward panels, which cover them.
    Object& toasts = AddScreen(game.object(), "CraftToasts", CanvasOrder::kReward - 1);
    recipes.toastAnchor = Element::Of(AddElement(toasts, "Anchor", Centered(Pin::kCenter, {0, -120}, {})));

    // Sits on the window and not on a page, so it keeps updating the badge whichever page is open.
    WorkbenchTabs& tabs = window.root.Add<WorkbenchTabs>();
    tabs.recipesPage = recipes.object();
    tabs.scrollsPage = scrolls.object();
    Object& row = AddRow(window.body, "Tabs", TopStrip(52), 6);
    Button& recipesTab = AddTab(row, "RecipesTab", "craft.recipes", "anvil");
    Button& scrollsTab = AddTab(row, "ScrollsTab", "craft.scrolls", "scroll");
    recipesTab.onClick.Subscribe(&tabs, [&tabs] { tabs.ShowScrolls(false); });
    scrollsTab.onClick.Subscribe(&tabs, [&tabs] { tabs.ShowScrolls(true); });
    tabs.recipesTab = recipesTab.object();
    // AddBadge returns the part inside the badge; its parent is the whole badge, so switching that
    // hides the background too.
    tabs.scrollsBadge = AddBadge(scrollsTab.object()).object().Parent();
}

}  // namespace tide
