/*
 * Takes the hero to sea and back, from a ship without cannons through a victory, a defeat and a
 * repair to a change of ship. The helpers drive the portal dialog and the harbor window, and the
 * voyages start and end on the home island. Ships, cannons and money carry over from step to step,
 * so the long scenario depends on its order. Two short ones start from a stronger save and differ
 * in whether anyone steers.
 */
#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/core/controller/game_play_controller.h"
#include "game/sea/ships/ship_controller.h"
#include "tests/play/scenario.h"
#include "tests/play/skills/gathering.h"
#include "tests/play/skills/island.h"
#include "tests/play/skills/sailing.h"
#include "tests/play/skills/travel.h"
#include "tests/support/prepared_save.h"

namespace tide {
namespace {

// Looks the data up on each call, so that no reference has to be held across a launch or a voyage.
PlayerShipsData& Fleet() {
    return *GamePlayController::Find()->playerShipsData;
}

// The portal's dialog still opens, but shows its hint and a button that can't be tapped. Closing
// it leaves the island free for the next step.
void FindTheSeaLocked(Autoplayer& player, std::string_view why) {
    OpenPortal(player, Portal::ToWorld);
    player.Wait(0.5f);
    player.Shot("locked");
    player.Expect(player.IsShown("SeaHint") && !player.CanTap("GoToSea"), why);
    player.Tap("IslandDialog/Close");
}

void PutToSea(Autoplayer& player) {
    OpenPortal(player, Portal::ToWorld);
    player.Tap("GoToSea");
    AwaitArrival(player);
    player.Expect(Scenes::Active().name == "SeaScenes_1", "to be at sea");
    player.Shot("at-sea");
    const Rect screen{{}, Camera::ScreenSize()};
    // Tests the position of each ship, not its outline, so a hull may still reach past the edge.
    for (const Ship* ship : FindAll<Ship>()) {
        player.Expect(screen.Contains(Vec2(Camera::Main().WorldToScreen(ship->object().Position()))),
                      "all ships in view");
    }
}

// Needs the goods for the upgrade and for two cannons. No empty slot on the equipped ship means
// that both were fitted.
void ArmTheShip(Autoplayer& player) {
    UpgradeBuilding(player, "WorkBench");
    OpenStation(player, "Harbor");
    player.Wait(0.5f);
    player.Shot("harbor");
    ForgeCannon(player, "IronCannon");
    ForgeCannon(player, "IronCannon");
    FitCannons(player);
    CloseHarbor(player);
    player.Expect(!Fleet().GetEquippedShip()->FirstEmptySlot(), "a cannon in every slot");
}

// The coins are counted before sailing and again at home, so the prize has to survive the voyage
// back.
void WinABattle(Autoplayer& player) {
    const int coins = Owned("Money");
    PutToSea(player);
    player.Expect(FightSeaBattle(player), "a victory for one who steers");
    player.Wait(1);
    player.Shot("victory");
    player.Tap("Rewards/Claim");
    SailHome(player);
    player.Expect(Owned("Money") > coins, "the prize money");
    player.Wait(0.5f);
    for (const char* button : {"Inventory_Button", "Perks_Button", "ShipManager_Button"}) {
        player.Expect(player.CanTap(button), std::string(button) + " back at home");
    }
}

// Gives the ship no orders at all and fails if it is still afloat when the limit of 300 runs out.
void LoseABattle(Autoplayer& player) {
    PutToSea(player);
    player.WaitUntil(
        "a ship that sits still to sink", [] { return !FindFirst<ShipController>()->isAlive; }, 300);
    player.Wait(2);
    player.Shot("defeat");
    SailHome(player);
}

/// With the two cannons that the quests fit.
void LaunchArmedForTheLastBattle(Autoplayer& player) {
    PreparedSave{.level = 12, .ship = "gull", .cannons = {"IronCannon", "HeavyCannon"}}.WithFinishedIsland().Write();
    player.Launch();
}

}  // namespace

SCENARIO(sea) {
    PreparedSave{
        .resources = {{"Ironplate", 10}, {"Board", 20}, {"Bolt", 8}, {"Stone", 20}, {"Iron", 10}, {"Money", 350}},
        .level = 5,
        .ship = "gull",
        .spareShips = {"petrel"}}
        .WithFinishedIsland()
        .Write();
    player.Launch();

    FindTheSeaLocked(player, "no voyage without a cannon");
    ArmTheShip(player);
    WinABattle(player);

    // A cannon is taken off for the other ship, and the window closed without its save button.
    OpenHarbor(player);
    player.Tap("Harbor/Cannons");
    player.Tap("CannonFitting/Fitted");
    player.Tap("CannonFitting/Close");
    // A hard-won victory can leave the hull too weak for another voyage.
    if (player.CanTap("Harbor/Repair")) RepairShip(player);
    CloseHarbor(player);
    LoseABattle(player);
    // One cannon is still fitted, so this time it is the wrecked hull that keeps the sea closed.
    FindTheSeaLocked(player, "no voyage for a wreck");

    OpenHarbor(player);
    RepairShip(player);
    // The petrel has to be equipped before the cannons are fitted, or they would go to the gull.
    player.Tap("Harbor/Petrel");
    player.Tap("Harbor/Equip");
    FitCannons(player);
    // Read after the repair is paid, so that an equal sum after the launch means the price was
    // neither given back nor taken twice.
    const int coins = Owned("Money");

    player.Launch();
    const std::vector<ShipPtr> ships = Fleet().KnownShips();
    player.Expect(ships.size() == 2 && ships[1]->isEquipped, "the other ship still equipped");
    player.Expect(ships[0]->currentHealth == ships[0]->baseShipData->maxHealth && Owned("Money") == coins,
                  "the repair and its price kept");
    // The gull had two cannons and gave one up, which leaves 1. That one and the prize from the
    // victory make 2 on the petrel.
    const auto cannonsOn = [](const ShipPtr& ship) { return std::ranges::count_if(ship->equippedCannons, IsFitted); };
    player.Expect(cannonsOn(ships[0]) == 1 && cannonsOn(ships[1]) == 2,
                  "two cast cannons and the prize, each where it was put");
}

SCENARIO(sea_steered) {
    LaunchArmedForTheLastBattle(player);
    PutToSea(player);
    player.Expect(FightSeaBattle(player), "a victory for one who steers");
}

// Same ship, cannons and level as the steered battle, so the two together hold the difficulty
// between bounds: steering must win and drifting must lose.
SCENARIO(sea_adrift) {
    LaunchArmedForTheLastBattle(player);
    LoseABattle(player);
}

}  // namespace tide
