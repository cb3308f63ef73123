/*
 * Builds the perks window: point counters on top, four coloured branches side by side, and a
 * details card below. The branches come from the game's perk data, each as a column with a large
 * slot for the branch and smaller ones for its single perks. Slots are collected in two lists on
 * PerksManger, which also receives the counters and the details widgets to update. The manager
 * needs its link to the game before the first branch is built. A HUD button opens the window and
 * wears a badge while points are unspent.
 */
#include "content/windows/hero/hero_windows.h"
#include "content/windows/hud.h"
#include "content/windows/kit/kit.h"
#include "engine/animation/animator.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/progression/perks_manger.h"
#include "game/player/progression/perks_slot.h"

namespace tide {
namespace {

constexpr float kColumnWidth = 112;
constexpr float kBranchSide = 88;
constexpr float kPerkSide = 70;
// Not a limit: AddBranch places every perk it finds. A branch with fewer than this has room left
// at the bottom for its emblem.
constexpr std::size_t kMostPerks = 3;
// From the top of a column.
constexpr float kBranchTop = 40;
constexpr float kFirstPerkTop = 176;
// Room for one perk: a button 74 high, its caption from 74 to 108, and 12 units of space. Three
// perks start at 176, 296 and 416.
constexpr float kPerkPitch = 120;

Text& AddPointCounter(Object& row, const std::string& key, std::string icon) {
    Object& well = AddPanel(row, "Points", Sized(0, 48), Surface::Well);
    AddIcon(well, std::move(icon), Pinned(Pin::kLeft, {6, 0}, {40, 40}));
    AddLabel(well, key, Filling({50, 4, 48, 4}), kBodyText.Size(18).Left());
    return AddText(well, "Count", Pinned(Pin::kRight, {-6, 0}, {44, 40}), kTitleText.Size(28).OneLine());
}

// The part that branch and single slots share. The top is measured downwards as a positive number
// and negated for the placement, where up is positive.
PerksSlot& AddPerksSlot(Object& column, const std::string& name, int id, float top, float side, Tone tone) {
    // The perk's name from the data doubles as the picture's name, so renaming a perk calls for
    // renaming its picture too.
    const std::string icon = "Perk" + name;
    Button& button =
        AddButton(column, name, Pinned(Pin::kTop, {0, -top}, {side, side + 4}), {.icon = icon, .tone = tone});
    PerksSlot& slot = button.object().Add<PerksSlot>();
    slot.perkId = id;
    slot.slotImage = button.object().Get<Image>();
    slot.icon = button.object().FindChild("Icon")->Get<Image>();
    slot.perkSprite = slot.activatedIcon = Sprite(icon);
    return slot;
}

PerksSlot& AddBranchSlot(Object& column, const MainPerk& branch, Tone tone) {
    AddLabel(column, branch.localizationKeyName, TopStrip(28, 5), kLabelText.Size(19).OneLine());
    PerksSlot& slot = AddPerksSlot(column, branch.name, branch.perksId, kBranchTop, kBranchSide, tone);
    // Centred on the button's lower edge, so half of the bubble hangs below it. Only branch slots
    // get a level text.
    Object& pill = AddPanel(slot.object(), "Level", Centered(Pin::kBottom, {}, {44, 28}), Surface::Bubble);
    slot.perkLevel = AddText(pill, "Number", Filling(2), kHeadingText.Size(21).OneLine());
    return slot;
}

PerksSlot& AddSinglePerkSlot(Object& column, const PerkData& perk, float top) {
    PerksSlot& slot = AddPerksSlot(column, perk.perkName, perk.perksId, top, kPerkSide, Tone::Wood);
    // The button starts wooden; this golden face is kept ready for when the perk is activated.
    slot.activatedSprite = ButtonSprite(Tone::Gold);
    AddLabel(column, perk.localizationKeyName, Pinned(Pin::kTop, {0, -top - kPerkSide - 4}, {kColumnWidth - 4, 34}),
             kBodyText.Size(18).Aligned(Pin::kTop));

    // Beside the button rather than on it, where it would be greyed too.
    Object& lock = AddPanel(column, "Lock", Centered(Pin::kTop, {26, -top - 4}, {52, 28}), Surface::Bubble);
    AddIcon(lock, "lock", Pinned(Pin::kLeft, {5, 0}, {22, 22}));
    // Written once from the data, as the level a perk asks for does not change while the window
    // exists.
    AddText(lock, "Level", Filling({26, 2, 5, 2}), kHeadingText.Size(19), std::to_string(perk.levelToUnlock));
    slot.lockedMark = lock;
    return slot;
}

void AddBranch(PerksManger& panel, Object& row, PerksType type, Tone tone) {
    // Reads the data through the manager, so both gamePlayController and the game's perksData must
    // be set by now.
    Perks_Scriptable& tree = *panel.gamePlayController->perksData;
    const MainPerk& branch = tree.Branch(type);
    Object& column = AddPanel(row, branch.name + "Branch", Sized(kColumnWidth, 0), Surface::Plain);
    column.Get<Image>()->color = Lerp(ToneColor(tone), palette::kPanel, 0.72f);
    // Ends at 40 + 44 = 84, the middle of the branch button, which then sits half on the banner.
    AddPanel(column, "Banner", TopStrip(kBranchTop + kBranchSide / 2), Surface::Plain).Get<Image>()->color =
        ToneColor(tone).Shade(0.8f);
    constexpr float kStemTop = kBranchTop + kBranchSide;
    // Runs from 128 to 180. The branch button ends at 132 and the first perk starts at 176, so
    // each end is tucked 4 units under a button. It has to be added before them to be covered.
    AddImage(column, "Stem", Pinned(Pin::kTop, {0, -kStemTop}, {10, kFirstPerkTop - kStemTop + 4}), {}, ToneColor(tone))
        .solid = true;

    panel.mainPerksSlots.push_back(AddBranchSlot(column, branch, tone));
    float top = kFirstPerkTop;
    for (const PerkData& perk : tree.PerksOf(type)) {
        // The list goes on across branches, so perks stand in it grouped by branch, in the order
        // of the AddBranch calls.
        panel.perksSlots.push_back(AddSinglePerkSlot(column, perk, top));
        top += kPerkPitch;
    }
    // A short branch ends in its emblem.
    if (tree.PerksOf(type).size() < kMostPerks) {
        AddIcon(column, "Perk" + branch.name, Pinned(Pin::kBottom, {0, 16}, Vec2(kBranchSide))).color =
            kWhite.WithAlpha(0.16f);
    }
}

StateMachine DetailsMachine() {
    StateMachine machine;
    // The state and its trigger share this spelling, and code that fires the trigger has to use it
    // too.
    machine.Add("Defualt");
    // The icon swells to 1.45 in 0.15 s and shrinks back by 0.5 s. Restart makes a second unlock
    // in quick succession play in full.
    machine.Add("PerkUnlocked", Clip(0.5f).Scale("Icon", {{0, 1}, {0.15f, 1.45f, Ease::Out}, {0.5f, 1}}));
    machine.FromAny("PerkUnlocked").On("PerkUnlocked").Restart().Fade(0);
    machine.FromAny("Defualt").On("Defualt");
    return machine;
}

/// The details cover a hint, which shows until something is picked.
void AddDetails(PerksManger& panel, Object& column) {
    Object& well = AddPanel(column, "Help", Sized(0, 172), Surface::Well);
    AddIcon(well, "perks", Pinned(Pin::kLeft, {18, 0}, {92, 92}));
    AddLabel(well, "perks.hint", Filling({124, 16, 16, 16}), kBodyText.Left());

    Object& details = AddPanel(well, "Details", Filling(), Surface::Card);
    details.SetActive(false);
    details.Add<Animator>(DetailsMachine()).realTime = true;
    panel.currentPerkPanel = details;
    panel.currentPerkIcon = AddIcon(details, {}, Pinned(Pin::kTopLeft, {14, -12}, {84, 84}));
    panel.currentPerkName = AddText(details, "Name", TopStrip(32, {110, 8, 12, 0}), kHeadingText.Left().OneLine());
    panel.currentPerkDescription =
        AddText(details, "About", Filling({110, 40, 12, 72}), kBodyText.Size(18).Aligned(Pin::kTopLeft));
    // Has no fixed caption: the manager writes it for the perk that is picked.
    panel.unlockButton = AddButton(details, "Unlock", Pinned(Pin::kBottom, {0, 10}, {230, 60}), {.writable = true});
}

void AddPerksButton(GamePlayController& game) {
    Button& button = AddHudButton(game, HudButton::Perks);
    button.onClick.Subscribe(&game, [&game] {
        // The panel is looked up at the time of the tap, not captured when the button is made.
        game.perksPanel->SetActive(true);
        game.soundManager->UIPanelOpen();
    });
    ShowOnHudWhile(game, button.object(), [&game] { return game.gameData->perksUnlocked; });
    // The condition is set on the badge's parent, so that the bubble goes away together with its
    // text. One point of either kind is enough to show it.
    ShowOnHudWhile(game, *AddBadge(button.object()).object().Parent(),
                   [&game] { return game.perksData->mainPerksPoint + game.perksData->additionalPerksPoints > 0; });
}

}  // namespace

void AddPerksWindow(GamePlayController& game) {
    const Window window = AddWindow(game.object(), "PerksPanel",
                                    {.titleKey = "perks.title", .size = {516, 860}, .closeName = "PerksButton_Back"});
    PerksManger& panel = window.root.Add<PerksManger>();
    game.perksPanel = window.root;
    game.perksManager = panel;
    // Must come before the AddBranch calls, which reach the perk data through this link.
    panel.gamePlayController = game;
    panel.boomStars = StarBurstPrefab(110);

    Object& column = AddColumn(window.body, "Column", Filling(), 8);
    Object& points = AddRow(column, "Counters", Sized(0, 48), 8);
    panel.mainPerksPoints = AddPointCounter(points, "perks.mainPoints", "PerkPoint");
    panel.additionalPerksPoints = AddPointCounter(points, "perks.additionalPoints", "PerkStar");

    // Four columns of 112 and three gaps of 5 take 463 units, which fits in the window's 516.
    Object& branches = AddRow(column, "Branches", Sized(0, 0), 5);
    AddBranch(panel, branches, PerksType::harvester, Tone::Green);
    AddBranch(panel, branches, PerksType::attackStrength, Tone::Red);
    AddBranch(panel, branches, PerksType::defence, Tone::Blue);
    AddBranch(panel, branches, PerksType::additionalHealth, Tone::Purple);

    AddDetails(panel, column);
    AddPerksButton(game);
}

}  // namespace tide
