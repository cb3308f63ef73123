/*
 * Builds the grid areas under one GridUnlocker object, each with three obstacles, a health bar,
 * resources that start switched off and a thicket. The area's number ties these together: it
 * indexes `kAreas` and `kObstacleKinds`, picks the nodes and the dressing, and comes back through
 * `OnGridCleaned` to place the clouds. The code here sets up the starting state and the
 * celebration, but does not switch the resources on.
 */
#include <span>

#include "content/art/effects.h"
#include "content/prefabs/nodes/nodes.h"
#include "content/prefabs/village/buildings.h"
#include "content/scenes/home/home_areas.h"
#include "content/scenes/home/home_layout.h"
#include "content/scenes/home/home_village.h"
#include "content/windows/kit/kit.h"
#include "engine/math/random.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/tags.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/grid/grid_unlocker.h"

namespace tide {
namespace {

using village::ObstacleKind;
using enum ObstacleKind;

/// What stands in the way of each area, from left to right.
constexpr ObstacleKind kObstacleKinds[][3] = {
    {Driftwood, Flotsam, Driftwood}, {Brambles, Driftwood, Brambles}, {Boulders, Driftwood, Boulders},
    {Brambles, Boulders, Driftwood}, {Boulders, Brambles, Boulders},  {Flotsam, Driftwood, Flotsam},
    {Boulders, Flotsam, Boulders},   {Brambles, Boulders, Brambles},
};

/// A hit for each. The first areas give nothing but wood, for the workbench and the first tools.
std::vector<std::string> DropsOf(ObstacleKind kind, int area) {
    constexpr int kFirstHardArea = 3;
    // The length of the list depends on the area: boulders give four Stone in area 2 and five in
    // area 3.
    std::vector<std::string> drops(area < kFirstHardArea ? 4 : 5, kind == Boulders ? "Stone" : "Wood");
    // Replaces the whole list, but keeps it five long, so that flotsam takes as many hits as its
    // neighbours.
    if (kind == Flotsam && area >= kFirstHardArea) drops = {"Board", "Wood", "Board", "Iron", "Board"};
    return drops;
}

void PlaceAll(const Prefab& node, std::span<const Vec3> places, Object& parent) {
    for (const Vec3& place : places) Place(node, place, 0, &parent);
}

// Areas 0 and 5 have no nodes and end in the default. The nodes become direct children of
// `parent`, which PlaceArea relies on to switch them off.
void PlaceNodes(Object& parent, int area) {
    using namespace home;
    switch (area) {
        // The last tree is the lumberjack's.
        case 1: return PlaceAll(TreePrefab(), std::span(kTrees).first(kTrees.size() - 1), parent);
        case 2: return PlaceAll(MinePrefab(ResourceType::Stone), kStoneMines, parent);
        case 3: return PlaceAll(MinePrefab(ResourceType::Iron), kIronMines, parent);
        // The gold stands on the islet, outside this area's plot, but comes with area 4 because
        // the bridge is reached from there.
        case 4: return PlaceAll(MinePrefab(ResourceType::Gold), kGoldMines, parent);
        case 6:
            PlaceAll(MinePrefab(ResourceType::Sulfur), kSulfurMines, parent);
            return PlaceAll(MinePrefab(ResourceType::Iron), kDeepIronMines, parent);
        case 7: return PlaceAll(MinePrefab(ResourceType::Charcoal), kCharcoalMines, parent);
        default: return;
    }
}

void AddHealthCanvas(Object& area, Vec3 gate) {
    constexpr float kWidth = 150, kHeight = 26;
    Object& canvas = KeepClearOfSides(AddWorldCanvas(area, "Canvas", gate + kUp * 4.4f, {kWidth, kHeight}));
    Slider& bar = AddBar(canvas, "Health", Sized(kWidth, kHeight), Tone::Gold);
    Text& text = AddBarText(bar, 19);
    bar.onValueChanged.Subscribe(&text,
                                 [&bar, &text](float left) { text.text = fmt::format("{}/{}", left, bar.Max()); });
    AddIcon(canvas, "lock", Centered(Pin::kLeft, {-4, 2}, {42, 42}));
    canvas.SetActive(false);
}

void PlaceArea(Object& unlocker, int index) {
    const home::Area& plan = home::kAreas[index];
    Object& area = unlocker.AddChild(fmt::format("Area{}", index));
    Object& obstacles = area.AddChild("Obstacles");
    for (std::size_t i = 0; i < plan.obstacles.size(); ++i) {
        const ObstacleKind kind = kObstacleKinds[index][i];
        Object& obstacle = Place(village::ObstaclePrefab(kind, DropsOf(kind, index)), plan.obstacles[i], 0, &obstacles);
        // Turns only the model, by -25, 12 and 49 degrees for the three obstacles, so that two of
        // a kind do not look alike.
        obstacle.FindChild("Model")->SetLocalRotation(Euler(0, 37.0f * i - 25, 0));
    }
    AddHealthCanvas(area, plan.Gate());

    Object& resources = area.AddChild("Resources");
    PlaceNodes(resources, index);
    home::PlaceDressing(resources, index);
    // Has to follow the nodes and the dressing, since it switches off the children present now and
    // not `Resources` itself. The thicket hangs from the area instead, and so stays on.
    for (Object* resource : resources.Children()) resource->SetActive(false);
    home::PlaceThicket(area, index);
}

/// The thicket goes up in clouds.
void CelebrateClearing(int index) {
    constexpr int kClouds = 14;
    constexpr float kRadius = 7;
    const home::Area& area = home::kAreas[index];
    for (int cloud = 0; cloud < kClouds; ++cloud) {
        const Vec2 place = Vec2(area.Gate().x, area.Gate().z) + Variety().InsideUnitCircle() * kRadius;
        // The gate lies on the plot's edge, so points thrown around it can fall outside and are
        // pulled back. In area 0, whose gate is at z = 0, a point at z = -3 ends up at z = 0.
        const Vec2 inside = glm::clamp(place, area.plot.min, area.plot.max);
        Instantiate(effects::Poof(), {inside.x, 1, inside.y}).SetLocalScale(1.5f);
    }
    Instantiate(effects::Confetti(), area.Gate() + kUp * 2.0f);
    GamePlayController::Find()->soundManager->PoofSound();
}

}  // namespace

void PlaceGridAreas() {
    Object& root = Object::Create("GridUnlocker");
    root.SetTag(tags::kGridUnlocker);
    GridUnlocker& unlocker = root.Add<GridUnlocker>();
    unlocker.OnGridCleaned.Subscribe(&unlocker, CelebrateClearing);
    for (int index = 0; index < std::ssize(home::kAreas); ++index) PlaceArea(root, index);
}

}  // namespace tide
