/*
 * Lays out a developer scene as a set of stations on one island. The constants place the stations,
 * and where the island plan reads the same constant, ground and content move together.
 * `BuildWorkshop` creates the game controller before the stations that take a reference to it.
 */
#include "content/scenes/workshop/workshop_scene.h"

#include "content/art/terrain/island.h"
#include "content/prefabs/controller/controller.h"
#include "content/scenes/home/home_sky.h"
#include "content/scenes/workshop/combat_yard.h"
#include "content/scenes/workshop/figure_line_up.h"
#include "content/scenes/workshop/gear_stall.h"
#include "content/scenes/workshop/hero_corner.h"
#include "content/scenes/workshop/old_market.h"
#include "content/scenes/workshop/playground.h"
#include "content/scenes/workshop/sound_stage.h"
#include "content/scenes/workshop/tool_bench.h"
#include "engine/scene/object.h"
#include "game/core/data/tags.h"

namespace tide {
namespace {

// The hero starts in the playground, by the southern shore; a path leads from there to each of the other topics.
constexpr Vec3 kPlayground{0, 0, 0};
// The plan does not mention the sound stage, hero corner, tool bench or gear stall, so after
// moving one of these four, check that land still lies under it.
constexpr Vec3 kSoundStage{-5, 0, 9};
constexpr Vec3 kHeroCorner{5, 0, 18.5f};
constexpr Vec3 kToolBench{-5, 0, 18};
constexpr Vec3 kGearStall{11, 0, 16.5f};
constexpr Vec3 kLineUp{0, 0, 27};
constexpr Vec3 kCombatYard{39, 0, 16};
constexpr Vec3 kMarket{-24, 0, 14};

IslandPlan WorkshopIsland() {
    IslandPlan plan(themes::Meadow());
    plan.land.Circle(OnMap(kPlayground + kForward * 3.0f), 9.5f)
        .Box(OnMap(kLineUp) - Vec2(0, 4), {18, 24}, 6)
        .Box(OnMap(kCombatYard), {52, 34}, 7)
        .Box(OnMap(kMarket), {20, 22}, 7)
        .Trail({OnMap(kMarket), OnMap(kCombatYard)}, 7);
    // The sand, the open circle and some path points are plain map coordinates, so they stay put
    // when `kPlayground` or another station is moved.
    plan.sand.Circle({0, -7}, 7);
    plan.paths.Trail({{0, -2}, {1, 6}, {0, 14}, {0, 20}}, 2).Trail({OnMap(kMarket), {0, 15}, OnMap(kCombatYard)}, 2);
    plan.open.Circle({0, -9}, 4);
    return plan;
}

void BuildWorkshop() {
    Object::Create("StartPos", kPlayground).SetTag(tags::kStartPos);
    GamePlayController& game = PlaceGameController();
    BuildIsland("Workshop", WorkshopIsland);
    BuildHomeSky();

    PlacePlayground(kPlayground);
    PlaceSoundStage(kSoundStage);
    PlaceHeroCorner(game, kHeroCorner);
    PlaceToolBench(game, kToolBench);
    PlaceGearStall(game, kGearStall);
    PlaceFigureLineUp(kLineUp);
    PlaceCombatYard(kCombatYard);
    // Only the content shifts by 3.5 units; the land and the trail keep to `kMarket` itself.
    PlaceOldMarket(kMarket - kRight * 3.5f);
}

}  // namespace

Scene WorkshopScene() {
    return {"Workshop", BuildWorkshop};
}

}  // namespace tide
