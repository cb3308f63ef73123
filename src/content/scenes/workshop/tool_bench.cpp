/*
 * Assembles a bench that runs the developer tools from a window of commands, beside the figures
 * they act on. `PlaceToolBench` builds the exhibits and the console first, because the commands
 * hold references to components that those helpers return. The console, the cheats and the closer
 * sit on the site rather than in a window, so they are not switched off along with the windows
 * they serve. It also gives the game controller the poof effect that one of the commands is about.
 */
#include "content/scenes/workshop/tool_bench.h"

#include "content/art/effects.h"
#include "content/art/figures/figures.h"
#include "content/art/figures/item_models.h"
#include "content/scenes/workshop/commands.h"
#include "content/windows/kit/kit.h"
#include "engine/animation/aim_constraint.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/particles.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/controller/lifetime.h"
#include "game/core/data/all_items_data.h"
#include "game/core/interface/widgets.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/core/tools/component_copier.h"
#include "game/core/tools/developer_tools.h"
#include "game/core/tools/skinned_mesh_tools.h"

namespace tide {
namespace {

/// A sabre on show, and an empty object that the copier turns into its twin.
void AddSpinningTwins(Object& site) {
    Object& original = AddModel(site, "Original", ItemMesh("GoldenSabre"), {-1.4f, 0.6f, -1.2f}).object();
    original.Add<RoatateScript>();
    original.Add<Outline>().color = palette::kGold;

    ComponentCopier& copier = site.Add<ComponentCopier>();
    // The type is named here, at compile time, since a template cannot be called for a type that
    // is met only at run time.
    copier.Know<RoatateScript>();
    copier.sourceObject = original;
    copier.targetObject = site.AddChild("Twin", {1.4f, 0.6f, -1.2f});
}

Object& AddStand(Object& site, std::string name, float x) {
    Object& stand = site.AddChild(std::move(name), {x, 0, 0.8f});
    stand.SetLocalRotation(Euler(0, 180, 0));
    return stand;
}

/// One is given a gilded copy of an armor's mesh; the other borrows a third figure's body.
NavMeshAgentController& AddMannequins(Object& site) {
    const HeroFigure gilded = BuildHero(AddStand(site, "Gilded", -0.9f));
    SkinnedMeshModifier& modifier = gilded.body->object().Add<SkinnedMeshModifier>();
    for (const Ref<SkinnedMeshRenderer>& skin : gilded.armorSkins) modifier.meshList.push_back(skin->mesh);
    // Asks by name for the mesh of the last armor. `back` needs a list that is not empty, so the
    // figure must have at least one armor skin.
    modifier.meshNameToAssign = modifier.meshList.back()->name;
    modifier.newMaterials = {{.overlay = palette::kGold.WithAlpha(0.6f)}};
    modifier.updateLocalBounds = true;
    site.Add<ConstraintDebugger>().target = gilded.aim;

    Object& stand = AddStand(site, "Swapped", 0.9f);
    SkinnedMeshSwapper& swapper = stand.Add<SkinnedMeshSwapper>();
    // The client's body is only a source: it is hidden, and a new renderer on the stand is the
    // target.
    swapper.sourceRenderer = BuildClient(stand, 0).body;
    swapper.sourceRenderer->SetEnabled(false);
    swapper.targetRenderer = stand.Add<SkinnedMeshRenderer>();
    // The agent goes on before its controller, so it is already there when the controller is
    // added.
    stand.Add<NavAgent>();
    return stand.Add<NavMeshAgentController>();
}

void BuildConsoleLine(Object& line) {
    Element::Of(line).SetPlacement(Sized(0, 0));
    Text& text = line.Add<Text>("", 14);
    text.color = palette::kInk;
    text.alignment = Pin::kTopLeft;
    text.growth = TextGrowth::Height;
}

VisibleConsole& AddConsole(Object& site) {
    const Window window = AddWindow(site, "Console",
                                    {.titleKey = "workshop.console",
                                     .size = {516, 330},
                                     .order = CanvasOrder::kConsole,
                                     .modal = false,
                                     .pin = Pin::kTop,
                                     .offset = {0, -110}});
    VisibleConsole& console = site.Add<VisibleConsole>();
    console.console = window.root;
    console.consoleText = {"Line", BuildConsoleLine};
    // The list leaves 60 free at the bottom for the Clear button, which is 52 high.
    console.container = AddScrollList(AddScrollView(window.body, "Lines", Filling({0, 0, 0, 60})));
    AddButton(window.body, "Clear", Pinned(Pin::kBottom, {}, {52, 52}), {.icon = "trash", .tone = Tone::Red})
        .onClick.Subscribe(&console, &VisibleConsole::ClearConsole);
    return console;
}

}  // namespace

void PlaceToolBench(GamePlayController& game, Vec3 center) {
    Object& site = Object::Create("ToolBench", center);
    AddSpinningTwins(site);
    NavMeshAgentController& agent = AddMannequins(site);
    VisibleConsole& console = AddConsole(site);
    DeveloperFunctions& cheats = site.Add<DeveloperFunctions>();
    cheats.controller = game;
    game.uiPoofEffect = effects::Attach(effects::Poof(), site, kUp);
    Object& frameTime = site.AddChild("FrameTime");
    // Switched off before the display is added, so the frame time stays hidden until the command
    // toggles it.
    frameTime.SetActive(false);
    frameTime.Add<FPSDisplay>();

    const Window window = AddWindow(
        site, "ToolWindow",
        {.titleKey = "workshop.tools", .size = {516, 346}, .modal = false, .pin = Pin::kBottom, .offset = {0, 16}});
    window.root.Add<DisableTracker>();
    DisableScript& closer = site.Add<DisableScript>();
    closer.referenceGo = window.root;

    Object& grid = AddGrid(window.body, "Commands", Filling(), 3, {148, 58});
    window.root.Add<ButtonSorter>().buttonContainer = grid;
    AddCommand(grid, "FPSDisplay", Filling(), [&frameTime] { frameTime.SetActive(!frameTime.IsActive()); });
    AddCommand(grid, "ShowConsole", Filling(), [&console] { console.ShowConsole(); });
    // The blanket capture reaches the objects behind `cheats` and `game`, which outlast this
    // function. A plain local such as `window` must not be used in it, as it would be gone at the
    // tap.
    AddCommand(grid, "AddCannon", Filling(), [&] { cheats.AddCannon(game.allItemsData->GetItemByName("IronCannon")); });
    AddCommand(grid, "SPEEDUP", Filling(), [&game] { game.SPEEDUP(); });
    AddCommand(grid, "NormalSpeed", Filling(), [&game] { game.NormalSpeed(); });
    AddCommand(grid, "UIPoofEffect", Filling(), [&game] { game.UIPoofEffect(); });
    AddCommand(grid, "SetIsStopped", Filling(),
               [&agent, stopped = false]() mutable { agent.SetIsStopped(stopped = !stopped); });
    AddCommand(grid, "DailyRewards", Filling(), [&game, &closer] {
        // The tool window is closed before the rewards open, so the two do not show together. The
        // rewards window is found at the tap and must be a child of the game's object under
        // exactly this name.
        closer.DisableGO();
        game.object().FindChild("DailyRewardsWindow")->SetActive(true);
    });
    AddCommand(grid, "GoToBase", Filling(), [&game] { game.scenesController->GoToBase(); });
    AddCommand(grid, "DisableGO", Filling(), [&closer] { closer.DisableGO(); });

    ColorChanger& changer = grid.Add<ColorChanger>();
    // Added after the ten commands, the image becomes the grid's eleventh child.
    changer.background = AddImage(grid, "RandomBackground", Filling());
    changer.sprites = {RibbonSprite(Tone::Red), RibbonSprite(Tone::Green), RibbonSprite(Tone::Purple)};

    Object& sign = AddWorldCanvas(site, "Sign", {0, 3.4f, 0.8f}, {150, 56});
    AddButton(sign, "OpenTools", Filling(), {.key = "workshop.tools", .fontSize = 22})
        .onClick.Subscribe(&window.root, [&root = window.root] { root.SetActive(true); });
}

}  // namespace tide
