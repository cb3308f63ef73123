/*
 * Sets up the tutorial in two steps. AddTutorial creates the script, stores it in the game, loads
 * its level data and gives it its prefabs and windows. PlaceTutorialSpots then fills that same
 * script with named places on the home island, so it must run after AddTutorial, and it can run
 * again because it clears the lists first.
 */
#include "content/prefabs/tutorial/tutorial.h"

#include <span>

#include "content/art/effects.h"
#include "content/prefabs/combat/combat_parts.h"
#include "content/prefabs/combat/enemies.h"
#include "content/prefabs/tutorial/raider_ship.h"
#include "content/scenes/home/home_layout.h"
#include "content/windows/quests/tutorial_windows.h"
#include "engine/core/log.h"
#include "engine/storage/record.h"
#include "game/core/controller/game_play_controller.h"
#include "game/quests/tutorial/tutorial_script.h"

namespace tide {
namespace {

/// The side of the player's ship that lies against the sand.
constexpr Vec3 kShipSide = home::kPlayerShip.position + Vec3(1, -home::kSeaLevel, 0);

/// He stands aside from where his men come ashore, and faces the beach.
Prefab CaptainPrefab() {
    Prefab captain = RaiderCaptainPrefab();
    // The old build function is captured before the new one replaces it, so the call inside
    // reaches the original and not itself. The figure is built under a shifted and turned child,
    // which leaves the root exactly where the captain is spawned.
    captain.build = [build = captain.build](Object& root) {
        Object& stance = root.AddChild("Stance", {0.2f, 0, 1.4f});
        stance.SetLocalRotation(Euler(0, 215, 0));
        build(stance);
    };
    return captain;
}

/// It is laid on its back when it is made, so the earth is thrown along its forward axis.
Prefab BurrowPrefab() {
    return {"GroundUp", [](Object& root) {
                Place(effects::GroundUp(), {}, 0, &root).SetLocalRotation(Euler(90, 0, 0));
                // The effect removes itself after 3 seconds, so whoever spawns it need not keep
                // track of it.
                Destroy(root, 3);
            }};
}

}  // namespace

void AddTutorial(GamePlayController& game) {
    TutorialScript& tutorial = game.object().AddChild("TutorialParent").Add<TutorialScript>();
    game.tutorialScript = tutorial;
    tutorial.gamePlayController = game;
    // A failed load is logged and no more: the tutorial is still set up, with whatever its level
    // data then holds.
    if (const Status status = LoadData("tutorial.json", tutorial.tutorialData.tutorialLevelData, ItemLinks());
        !status) {
        Log::Error("{}", status.Error());
    }
    tutorial.evilShip = EvilShipPrefab(kShipSide + kUp);
    tutorial.enemyPrefabs = {CaptainPrefab(), EnemyPrefab(Foe::Brawler, {.hunts = true}),
                             EnemyPrefab(Foe::Spider, {.hunts = true})};
    tutorial.particles = {BurrowPrefab()};
    AddTutorialWindows(tutorial);
}

void PlaceTutorialSpots(GamePlayController& game) {
    using namespace home;
    TutorialScript& tutorial = *game.tutorialScript;
    Object& spots = Object::Create("TutorialSpots");
    tutorial.island = spots;
    // Both lists are refilled by appending, so without this a second island would leave the places
    // of the first one in front of its own.
    tutorial.tutorialTransforms.clear();
    tutorial.gridPositions.clear();

    // Records a place under its bare name, while the object itself gets "Spot" added to it. The
    // optional points become children of the place.
    const auto mark = [&](const std::string& name, Vec3 position, std::span<const Vec3> points = {}) {
        ChildTransforms place{spots.AddChild(name + "Spot", position), {}};
        for (const Vec3& point : points) {
            // Points come in the same space as the position, and children need offsets from it: a
            // point at x = 5 for a place at x = 4 becomes a child at x = 1.
            place.childTransforms.emplace_back(place.transformPosition->AddChild("Point", point - position));
        }
        tutorial.tutorialTransforms.push_back({name, place});
    };
    mark("AppleTree", kAppleTrees[0] + kUp * 1.8f);
    mark("Leafs", kHidingBush + kUp * 0.4f);
    mark("EvilShip", kEvilShip);
    mark("EvilShipDestination", kEvilShipDestination);
    mark("EvilShipExit", kEvilShipExit);
    mark("EnemiesSpawnShip", kLanding, kLandingTargets);
    mark("PlayerShip", kShipSide);
    mark("PlayerStandPosition", kPlayerStand);
    // Two names share this one position, and each gets an entry and an object of its own.
    mark("WorkBench", kWorkbench.zone);
    mark("WorkBenchCircle", kWorkbench.zone);
    mark("Resource_Tree", kTrees[1]);
    mark("StoneOre", kStoneMines[0] + kUp * 0.6f);
    mark("SpidersPosition", kSquare, kSpiders);
    mark("Dungeon", kDungeonApproach);
    mark("DungeonEnter", kDungeonPortal.zone);
    mark("IronPress", kIronPress.zone);
    mark("IronMiner", kIronMiner.zone);
    mark("SulfurOre", kSulfurMines[0]);
    mark("CharcoalOre", kCharcoalMines[0]);
    // Positions follow the order of kAreas, so entry i belongs to area i, 2 units above its gate.
    for (const Area& area : kAreas)
        tutorial.gridPositions.emplace_back(spots.AddChild("GateSpot", area.Gate() + kUp * 2.0f));
}

}  // namespace tide
