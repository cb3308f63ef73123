/*
 * Builds the harbor window and its repair window, and joins them to the cannon windows built
 * elsewhere. AddHarborWindows creates the ShipManagerUI first, then hands it the parts made by the
 * helpers above it: a prefab for one ship in the fleet row, the details column and the repair
 * window. The helpers only lay out elements, store references to them in the UI components and
 * subscribe the buttons; what is shown at a given moment is left to those components. The order
 * matters at the end, where the foundry is looked up by name after the cannon windows exist.
 */
#include "content/windows/kit/kit.h"
#include "content/windows/sea/cannon_windows.h"
#include "content/windows/sea/sea_windows.h"
#include "engine/animation/animator.h"
#include "game/core/controller/game_play_controller.h"
#include "game/sea/harbor/cannon_craft_ui.h"
#include "game/sea/harbor/cannon_manager_ui.h"
#include "game/sea/harbor/repair_ui.h"
#include "game/sea/harbor/ship_manager_ui.h"

namespace tide {
namespace {

// The builder stores the parts it makes in the entry's ShipPrefabUI, which gets both background
// sprites and so can switch between them without building the entry anew.
Prefab ShipEntry() {
    return {"ShipEntry", [](Object& root) {
                ShipPrefabUI& entry = root.Add<ShipPrefabUI>();
                entry.background = MakePanel(root, Sized(146, 138)).Get<Image>();
                entry.normalSprite = SurfaceSprite(Surface::Card);
                entry.equippedSprite = SurfaceSprite(Surface::Bubble);
                entry.button = MakeButton(root);
                // White leaves the colors as they are, so an entry whose button is disabled isn't
                // greyed by the button itself.
                entry.button->disabledTint = kWhite;
                entry.shipIcon = AddIcon(root, {}, Pinned(Pin::kTop, {0, -6}, {96, 96}));
                entry.shipName = AddText(root, "Name", BottomStrip(28, 8), kBodyText.OneLine());
                entry.selectedFrame =
                    AddImage(root, "Frame", Filling(), SurfaceSprite(Surface::Frame), palette::kSuccess).object();
                entry.equippedMark = AddIcon(root, "check", Pinned(Pin::kTopRight, {-6, -6}, {34, 34})).object();
                // Only the icon and the name are listed, so the background, frame and mark keep
                // their full color when an entry is dimmed.
                entry.graphicsToDim = {entry.shipIcon, entry.shipName};
            }};
}

/// Fills an image from the bottom up, each time its object is shown.
void AddFillingUp(Image& image) {
    // The restart comes from Animator::OnDisable, which rewinds when the object is hidden, so the
    // next showing starts again at 0.
    StateMachine machine;
    machine.Add("Fill", Clip(1.2f).Float("Fill", {{0, 0}, {1.2f, 1}}));
    image.fill = ImageFill::Vertical;
    Animator& animator = image.object().Add<Animator>(std::move(machine));
    // Real time lets the picture fill in 1.2 real seconds even while game time is slowed or
    // stopped.
    animator.realTime = true;
    animator.BindFloat("Fill", [&image](float amount) { image.fillAmount = amount; });
}

// The offer and the done panel share one window body, and neither is hidden here. The returned
// component still lacks its shipManager, which AddHarborWindows sets.
RepairUI& AddRepairWindow(GamePlayController& game) {
    const Window window = AddWindow(game.object(), "RepairWindow",
                                    {.titleKey = "harbor.repair",
                                     .size = {420, 480},
                                     .tone = Tone::Gold,
                                     .order = CanvasOrder::kPopup,
                                     .closing = Closing::Custom});
    RepairUI& repair = window.root.Add<RepairUI>();
    repair.gamePlayController = game;
    repair.closeButton = window.close;
    repair.insufficientColor = palette::kDanger;
    // Shared by the faded picture and the mended one, so that both get the same pin and size;
    // change it for both or they no longer match.
    const Placement picture = Pinned(Pin::kTop, {}, {200, 200});
    repair.fadedShipIcon = AddImage(window.body, "Damaged", picture, {}, palette::kSmoke);

    Object& offer = AddElement(window.body, "Repairing");
    repair.repairingPanel = offer;
    AddLabel(offer, "harbor.repair.offer", BottomStrip(52, {0, 0, 0, 134}), kBodyText);
    Object& price = AddPanel(offer, "Price", Pinned(Pin::kBottom, {0, 84}, {150, 44}), Surface::Shade);
    AddIcon(price, "Money", Pinned(Pin::kLeft, {2, 0}, {44, 44}));
    // The left inset clears the coin icon: its offset of 2 plus its width of 44 makes 46.
    repair.costText = AddText(price, "Cost", Filling({46, 0, 12, 0}));
    repair.repairButton = AddButton(offer, "Pay", Pinned(Pin::kBottom, {0, 2}, {260, 68}),
                                    {.key = "harbor.repair", .icon = "repair", .tone = Tone::Gold});

    CelebrateTaps(*repair.repairButton);

    Object& done = AddElement(window.body, "Repaired");
    repair.repairedPanel = done;
    repair.fillingShipIcon = AddImage(done, "Mended", picture);
    AddFillingUp(*repair.fillingShipIcon);
    AddLabel(done, "harbor.repair.done", BottomStrip(80, {0, 0, 0, 90}), kHeadingText);
    // The lambda holds the window's root object itself and not the local `window`, so it stays
    // valid after this function returns.
    AddButton(done, "Done", Pinned(Pin::kBottom, {0, 2}, {260, 68}), {.key = "harbor.done"})
        .onClick.Subscribe(&repair, [&root = window.root] { root.SetActive(false); });
    return repair;
}

// Fills the column from top to bottom and leaves the texts, icon and buttons in `harbor`, which
// must outlive the elements' use of it.
void AddShipDetails(ShipManagerUI& harbor, Object& details) {
    Object& stage = AddElement(details, "Stage", Sized(0, 0));
    AddIcon(stage, "harbor_view", Sized(458, 458));
    harbor.shipIcon = AddIcon(stage, {}, Filling({0, 22, 0, 8}));
    harbor.shipIcon->object().Add<IdleMotion>(IdleMotion::Kind::Bob);
    harbor.shipNameText = AddText(stage, "Name", TopStrip(40, {14, 6, 250, 0}), kTitleText.Left().OneLine());

    // Four cards in two columns make two rows: 2 x 64 = 128, which leaves 8 of the 136 for the
    // gap. A fifth card would need a greater height.
    Object& statistics = AddGrid(details, "Statistics", Sized(0, 136), 2, {224, 64});
    harbor.healthText = AddStatistic(statistics, "harbor.hull", "heart");
    harbor.cannonSlotText = AddStatistic(statistics, "harbor.slots", "IronCannon");
    harbor.speedText = AddStatistic(statistics, "harbor.speed", "sail");
    harbor.rotationText = AddStatistic(statistics, "harbor.turning", "helm");

    Object& actions = AddRow(details, "Actions", Sized(0, 64));
    harbor.manageCannonsButton =
        AddButton(actions, "Cannons", Sized(0, 0), {.key = "harbor.cannons", .icon = "IronCannon", .tone = Tone::Blue});
    harbor.repairButton =
        AddButton(actions, "Repair", Sized(0, 0), {.key = "harbor.repair", .icon = "repair", .tone = Tone::Gold});
    harbor.equipButton = AddButton(details, "Equip", Sized(0, 64), {.key = "harbor.equip"});
    harbor.manageCannonsButton->onClick.Subscribe(&harbor, &ShipManagerUI::OnManageCannonsPressed);
    harbor.repairButton->onClick.Subscribe(&harbor, &ShipManagerUI::OnRepairPressed);
    harbor.equipButton->onClick.Subscribe(&harbor, &ShipManagerUI::OnEquipPressed);
}

}  // namespace

Object& AddHarborWindows(GamePlayController& game) {
    const Window window = AddWindow(game.object(), "Harbor", {.titleKey = "harbor.title", .size = {510, 790}});
    ShipManagerUI& harbor = window.root.Add<ShipManagerUI>();
    harbor.gamePlayController = game;
    harbor.root = window.root;
    harbor.shipListParent = AddRow(window.body, "Fleet", TopStrip(138));
    harbor.shipListItemPrefab = ShipEntry();
    // The top inset is the fleet strip's 138 plus a gap of 10, so the two numbers must change
    // together.
    harbor.details = AddColumn(window.body, "Details", Filling({0, 148, 0, 0}), 10);
    AddShipDetails(harbor, *harbor.details);

    // Lies in the same body as the fleet and the details, and would overlap them if shown at the
    // same time.
    harbor.noShipsNotice = AddColumn(window.body, "NoShips", Filling(20), 16);
    AddIcon(*harbor.noShipsNotice, "helm", Sized(150, 150));
    AddLabel(*harbor.noShipsNotice, "harbor.empty", Sized(0, 110), kHeadingText);

    harbor.repairUI = AddRepairWindow(game);
    harbor.repairUI->shipManager = harbor;
    harbor.cannonManagerUI = AddCannonWindows(game);
    // Must follow AddCannonWindows, which adds the foundry under the game's object. The result is
    // used unchecked, so renaming "Foundry" there breaks this line.
    harbor.cannonCraftUI = game.object().FindChild("Foundry")->Get<CannonCraftUI>();
    return window.root;
}

}  // namespace tide
