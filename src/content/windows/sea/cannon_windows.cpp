/*
 * Builds the window for fitting cannons, the foundry where they are made and the foundry's recipe
 * dialog, and hands their parts and prefabs to CannonManagerUI and CannonCraftUI. AddCannonWindows
 * makes the fitting window first and the foundry within the same call, then links them: a button
 * opens the foundry, and a finished cannon refreshes the list of stored ones. The three windows
 * sit one canvas order above another, so that each opens over the one it is reached from. The
 * slots on the deck depend on a shared rule, by which an even index means starboard.
 */
#include "content/windows/sea/cannon_windows.h"

#include <span>
#include <utility>
#include <vector>

#include "content/windows/kit/kit.h"
#include "game/core/controller/game_play_controller.h"
#include "game/sea/harbor/cannon_craft_ui.h"
#include "game/sea/harbor/cannon_manager_ui.h"

namespace tide {
namespace {

/// Stands the slots along both rails of the deck plan: to starboard and to port by turns, from bow to stern.
class GunDeckLayout : public Layout {
public:
    // The slots never change the size of the deck; they are laid out within whatever size it has.
    Vec2 Fit(Vec2 size, std::span<Element* const>) const override { return size; }

    std::vector<Rect> Arrange(Vec2 size, std::span<Element* const> children) const override {
        // Slots are 92 square and 98 apart, which leaves 6 between neighbours on a rail.
        constexpr Vec2 kHalfSlot{46, 46};
        constexpr float kRail = 112, kPitch = 98;
        const Vec2 waist = size / 2.0f - Vec2(0, 20);
        // Rounds up, so that an odd slot gets a row of its own: 5 slots make 3 rows. With no slots
        // there are 0 rows and the result is empty.
        const int rows = (static_cast<int>(children.size()) + 1) / 2;
        std::vector<Rect> places;
        for (int slot = 0; slot < std::ssize(children); ++slot) {
            const int row = slot / 2;
            // Centres the rows on the waist. Three rows stand at +98, 0 and -98, two at +49 and
            // -49. Slots 0 and 1 share the first row, 112 to either side of the middle, and a
            // fifth slot stands alone to starboard.
            const Vec2 middle = waist + Vec2(slot % 2 == 0 ? kRail : -kRail, kPitch * ((rows - 1) / 2.0f - row));
            places.push_back({middle - kHalfSlot, middle + kHalfSlot});
        }
        return places;
    }
};

Prefab CannonSlot() {
    return {"CannonSlot", [](Object& root) {
                // The layout arranges Elements, so the bare root needs one to be placed.
                root.Add<Element>();
                CannonSlotUI& slot = root.Add<CannonSlotUI>();
                slot.emptySlot = AddPanel(root, "Empty", Filling(), Surface::Shade);
                AddImage(*slot.emptySlot, "Frame", Filling(), SurfaceSprite(Surface::Frame), kWhite.WithAlpha(0.7f));
                Image& ghost = AddIcon(*slot.emptySlot, "IronCannon", Filling(16));
                ghost.color = kWhite.WithAlpha(0.3f);
                const SlotParts fitted = AddSlot(root, "Fitted", Filling());
                fitted.frame.color = palette::kGold;
                // The frame of the fitted slot is at once the button and the object that stands
                // for a filled slot, so switching it takes the icon along.
                slot.equippedSlot = MakeButton(fitted.frame.object()).object();
                slot.equippedSlot->Add<PopIn>(1.5f);
                slot.icon = fitted.icon;

                // The guns to port point the other way.
                if (root.SiblingIndex() % 2 == 0) return;
                // An odd sibling index is the same test for port that GunDeckLayout makes, so the
                // two must change together. It is read once, while the slot is built, so the root
                // must already be in its place among its siblings.
                for (Image* gun : {&ghost, &fitted.icon}) gun->object().SetLocalScale({-1, 1, 1});
            }};
}

Prefab StoredCannon() {
    return {"StoredCannon", [](Object& root) {
                CannonPrefabUI& entry = root.Add<CannonPrefabUI>();
                // No size is given, as the grid that holds the entries sets cells of 81 by 81.
                entry.cannonImage = MakeSlot(root, {}).icon;
                entry.cannonButton = MakeButton(root);
            }};
}

Prefab CannonDesign() {
    return {"CannonDesign", [](Object& root) {
                MakeButton(MakePanel(root, Sized(146, 138)));
                CraftIngredientUI& entry = root.Add<CraftIngredientUI>();
                entry.reciepeItemIcon = AddIcon(root, {}, Pinned(Pin::kTop, {0, -8}, {80, 80}));
                // CraftIngredientUI serves here for a design, and its count field holds the text
                // for the name.
                entry.reciepeItemCount = AddText(root, "Name", BottomStrip(42, 8), kBodyText.Size(18));
            }};
}

// The same component as for a design, but here the count field is the slot's amount.
Prefab Ingredient() {
    return {"Ingredient", [](Object& root) {
                const SlotParts slot = MakeSlot(root, Sized(88, 88));
                CraftIngredientUI& row = root.Add<CraftIngredientUI>();
                row.reciepeItemIcon = slot.icon;
                row.reciepeItemCount = slot.amount;
            }};
}

// Needs foundry.gpc, as the dialog is a child of the game's object and not of the foundry window.
// Hiding the foundry therefore does not hide the dialog by itself.
void AddRecipeDialog(CannonCraftUI& foundry) {
    const Window window = AddWindow(
        foundry.gpc->object(), "CannonRecipe",
        {.titleKey = "foundry.recipe", .size = {460, 330}, .tone = Tone::Gold, .order = CanvasOrder::kPopup + 2});
    foundry.craftingDialog = window.root;
    foundry.resourceListParent = AddRow(window.body, "Ingredients", TopStrip(100, {0, 8, 0, 0}));
    foundry.resourceItemPrefab = Ingredient();
    foundry.insufficientColor = palette::kDanger;
    // The button below reaches up to 2 + 68 = 70, so an inset of 78 leaves 8 between it and the
    // note.
    foundry.workbenchNote =
        AddLabel(window.body, "foundry.workbench", BottomStrip(50, {0, 0, 0, 78}), kBodyText.Tint(palette::kDanger));
    foundry.tryCraftButton = AddButton(window.body, "Cast", Pinned(Pin::kBottom, {0, 2}, {260, 68}),
                                       {.key = "foundry.craft", .icon = "anvil"});
}

void AddSelectedCannon(CannonCraftUI& foundry, Object& column) {
    foundry.selectedName = AddText(column, "Name", Sized(0, 40), kHeadingText);
    Object& stage = AddPanel(column, "Stage", Sized(0, 0), Surface::Well);
    // The sunburst is 480 square, more than the stage is high, and would spill over the name and
    // the statistics without this.
    stage.Get<Element>()->clipsChildren = true;
    AddSunburst(stage, Sized(480, 480));
    foundry.selectedIcon = AddIcon(stage, {}, Sized(210, 210));
    foundry.selectedIcon->object().Add<IdleMotion>(IdleMotion::Kind::Bob);

    // Two rows of 64 take 128 of the 136 units, which leaves 8 for the gap between them.
    Object& statistics = AddGrid(column, "Statistics", Sized(0, 136), 2, {224, 64});
    foundry.damageValue = AddStatistic(statistics, "foundry.damage", "Bomb");
    foundry.attackRateValue = AddStatistic(statistics, "foundry.reload", "hourglass");
    foundry.rangeValue = AddStatistic(statistics, "foundry.range", "target");
    foundry.durabilityValue = AddStatistic(statistics, "foundry.durability", "shield");
    foundry.craftButton = AddButton(column, "Recipe", Sized(0, 68), {.key = "foundry.craft", .icon = "anvil"});
}

CannonCraftUI& AddFoundryWindow(GamePlayController& game) {
    const Window window = AddWindow(game.object(), "Foundry",
                                    {.titleKey = "foundry.title",
                                     .size = {510, 790},
                                     .tone = Tone::Gold,
                                     .order = CanvasOrder::kPopup + 1,
                                     .closing = Closing::Custom});
    CannonCraftUI& foundry = window.root.Add<CannonCraftUI>();
    foundry.gpc = game;
    // Closing is custom, so the script gets the close button and has to act on it.
    foundry.closeButton = window.close;
    foundry.cannonListParent = AddRow(window.body, "Designs", TopStrip(138));
    foundry.cannonItemPrefab = CannonDesign();

    // Shared by the details and the hint, which cover the same area and so must not be shown
    // together. The 148 on top is the strip of designs, 138, and a gap of 10.
    const Placement lowerPart = Filling({0, 148, 0, 0});
    foundry.selectionPanel = AddColumn(window.body, "Selected", lowerPart, 10);
    AddSelectedCannon(foundry, *foundry.selectionPanel);
    foundry.selectionHint = MakeColumn(AddPanel(window.body, "Hint", lowerPart, Surface::Well), 12, 30);
    AddIcon(*foundry.selectionHint, "anvil", Sized(130, 130));
    AddLabel(*foundry.selectionHint, "foundry.hint", Sized(0, 120), kHeadingText);
    // Comes after gpc is set, which the dialog is built from.
    AddRecipeDialog(foundry);
    return foundry;
}

}  // namespace

// The key does double duty, as the name of the card's object and as the key of its label. The text
// returned is still empty, for the caller to keep and fill in.
Text& AddStatistic(Object& grid, const std::string& key, std::string icon) {
    Object& card = AddPanel(grid, key, {});
    AddIcon(card, std::move(icon), Pinned(Pin::kLeft, {8, 1}, {44, 44}));
    AddLabel(card, key, TopStrip(22, {60, 6, 6, 0}), kNoteText.Left().OneLine());
    return AddText(card, "Value", BottomStrip(30, {60, 0, 6, 7}), kHeadingText.Left().OneLine());
}

CannonManagerUI& AddCannonWindows(GamePlayController& game) {
    const Window window = AddWindow(game.object(), "CannonFitting",
                                    {.titleKey = "harbor.cannons", .size = {510, 790}, .order = CanvasOrder::kPopup});
    CannonManagerUI& fitting = window.root.Add<CannonManagerUI>();
    fitting.gamePlayController = game;
    fitting.root = window.root;

    Object& column = AddColumn(window.body, "Column", Filling(), 8);
    AddLabel(column, "harbor.cannons.fitted", Sized(0, 32), kBodyText);
    Object& deck = AddElement(column, "Deck", Sized(0, 400));
    AddIcon(deck, "deck_plan", Sized(458, 458));
    AddLabel(deck, "harbor.port", Pinned(Pin::kTopLeft, {16, -12}, {140, 30}), kLabelText.Left().OneLine());
    AddLabel(deck, "harbor.starboard", Pinned(Pin::kTopRight, {-16, -12}, {140, 30}), kLabelText.Right().OneLine());
    // A separate element for the slots keeps the deck plan and the two labels out of the layout,
    // which would otherwise place them as guns.
    fitting.cannonSlotsParent = AddElement(deck, "Slots");
    fitting.cannonSlotsParent->Add<GunDeckLayout>();
    fitting.cannonSlotPrefab = CannonSlot();

    AddLabel(column, "harbor.cannons.stored", Sized(0, 32), kBodyText);
    ScrollView& stored = AddScrollView(column, "Stored", Sized(0, 0));
    fitting.inventoryListParent = AddScrollGrid(stored, "Cannons", 5, {81, 81});
    fitting.inventoryItemPrefab = StoredCannon();
    // The notice is a child of the scroll view and not of the grid, so it does not take up a cell.
    fitting.noCannonsNotice = AddLabel(stored.object(), "harbor.cannons.none", Filling(24), kBodyText).object();

    Object& buttons = AddRow(column, "Buttons", Sized(0, 68));
    CannonCraftUI& foundry = AddFoundryWindow(game);
    // Keeps the stored list up to date while the foundry is still open above it.
    foundry.onCrafted.Subscribe(&fitting, &CannonManagerUI::RefreshInventory);
    AddButton(buttons, "Forge", Sized(0, 0), {.key = "foundry.open", .icon = "anvil", .tone = Tone::Gold})
        .onClick.Subscribe(&foundry, [&foundry] { foundry.object().SetActive(true); });
    // The button gets no handler here; the manager receives it to attach its own.
    fitting.saveButton = AddButton(buttons, "Save", Sized(0, 0), {.key = "harbor.done"});
    return fitting;
}

}  // namespace tide
