/*
 * Tours what lies beyond everyday life at home: the first launch, the tutorial and quests, the
 * islands, the dungeon, the sea and the Workshop. Legs start from wiped data, mostly with a save
 * made for them, except the quests, which go on in the game that the tutorial leg leaves running
 * and so must follow it. The helpers at the top hold the steps that several trips share, while
 * Expect stops a leg from going on as if a lost fight had been won.
 */
#include <filesystem>

#include <fmt/format.h>

#include "app/launch.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "game/core/controller/game_play_controller.h"
#include "game/player/character/player.h"
#include "game/quests/data/quest_data.h"
#include "game/sea/ships/ship_controller.h"
#include "tests/play/autoplayer.h"
#include "tests/play/skills/fighting.h"
#include "tests/play/skills/island.h"
#include "tests/play/skills/progression.h"
#include "tests/play/skills/questing.h"
#include "tests/play/skills/sailing.h"
#include "tests/play/skills/travel.h"
#include "tests/play/skills/tutorial.h"
#include "tests/play/tour/tour.h"
#include "tests/support/prepared_save.h"

namespace tide {
namespace {

GamePlayController& Game() {
    return *GamePlayController::Find();
}

// The world level decides which island TravelToIsland reaches: TourIslands uses 0 for the jungle,
// 1 for the desert and 2 for the ash.
PreparedSave ArmedForTrips(int worldLevel) {
    return {.resources = {{"Apple", 60}, {"Wood", 40}, {"Iron", 15}, {"Bomb", 3}},
            .worn = {"GoldenSabre", "SteelArmor"},
            .level = 7,
            .worldLevel = worldLevel,
            .openAreas = {0, 1, 2, 3, 4}};
}

// Time is counted in seconds played: begun at 100 with 14 to go, the fight ends once 114 is
// passed. Shot is used rather than Stop, whose wait of 0.6 seconds would let the fight cool before
// the picture.
void FightFor(Tour& tour, float seconds, std::string_view name) {
    const double end = tour.player.SecondsPlayed() + seconds;
    FightUntil(tour.player, "the thick of the fight", [&] { return tour.player.SecondsPlayed() > end; });
    tour.player.Shot(name);
}

void Land(Tour& tour) {
    TravelToIsland(tour.player);
    tour.player.Wait(0.8f);
    tour.Stop("landing");
}

void VisitPortal(Tour& tour) {
    Autoplayer& player = tour.player;
    // The network must be off before he steps in, as that is what brings up the offline dialog,
    // and on again before OpenPortal, which returns only when trips are offered.
    player.Device().GetNetwork().SetOnline(false);
    StepIntoPortal(player, Portal::ToWorld);
    tour.Stop("offline");
    player.Tap("NoNetworkDialog/Close");
    tour.Stop("portals");
    player.Device().GetNetwork().SetOnline(true);
    OpenPortal(player, Portal::ToWorld);
    tour.Stop("set_out");
}

void PutToSea(Tour& tour) {
    OpenPortal(tour.player, Portal::ToWorld);
    // Open takes its picture 0.6 seconds after the tap, while the trip is still loading; only then
    // is the arrival awaited.
    tour.Open("GoToSea", "loading");
    AwaitArrival(tour.player);
    tour.Stop("open_water");
}

}  // namespace

void TourOpening(Tour& tour) {
    Autoplayer& player = tour.player;
    tour.Begin("opening");
    // As on a first launch, which the settings of an earlier language would not be.
    player.Quit();
    // The game has quit by now, so it cannot write the file back before the restart. If there is
    // no such file, `remove` just returns false.
    std::filesystem::remove(player.DataFolder() / "settings.json");
    player.Restart();
    player.Expect(static_cast<bool>(LaunchGame()), "the game to launch");
    player.RunFrames(2);
    player.Shot("title");

    // A first launch plays the intro.
    player.WaitUntil("the intro", [] { return Scenes::Active().name == "Intro"; });
    // Takes a picture about every 3 seconds for as long as the intro lasts, so its length sets how
    // many there are.
    while (Scenes::Active().name == "Intro") {
        player.Wait(1.5f);
        player.Shot("intro");
        player.Wait(1.5f);
    }
}

void TourTutorial(Tour& tour) {
    tour.Begin("tutorial");
    tour.player.Launch();
    tour.player.Wait(2);
    tour.Stop("chapter");
    PlayTutorial(tour.player);
    tour.Stop("first_quest");
}

/// Goes on from where the tutorial left off.
void TourQuests(Tour& tour) {
    // Continue renames the leg and restarts the count of stops, but leaves the game and its save
    // alone.
    tour.Continue("quests");
    PlayQuests(tour.player, [&tour](const QuestData_Scriptable& quest) { tour.Stop(quest.questID); });
}

void TourIslands(Tour& tour) {
    Autoplayer& player = tour.player;
    tour.Begin("jungle", ArmedForTrips(0));
    VisitPortal(tour);
    Land(tour);
    PickSkillCard(player);
    FightFor(tour, 14, "fight");
    // ClearIsland must succeed first, since BringHaulHome goes on from the panel that it leaves
    // up.
    player.Expect(ClearIsland(player), "to outlive the raid");
    BringHaulHome(player);
    // StepIntoPortal, not OpenPortal, because the latter would wait out the very cooldown that is
    // to be pictured.
    StepIntoPortal(player, Portal::ToWorld);
    tour.Stop("cooldown");
    tour.Open("AttackNow", "attack");

    tour.Begin("desert", ArmedForTrips(1));
    Land(tour);
    FightFor(tour, 20, "fight");

    tour.Begin("ash", ArmedForTrips(2));
    Land(tour);
    FightFor(tour, 20, "fight");
    const Vec3 spikes = FindNamed("SpikeTrap")->Position();
    // Walks onto the spikes and stays within 0.4 of them until he dies. GoHome then takes the way
    // offered after a death, which the jungle leg does not show.
    player.KeepOn(
        "his death", [] { return !Game().player->alive; },
        [&] { player.DistanceTo(spikes) > 0.4f ? player.StepToward(spikes) : player.LiftFinger(); }, 600);
    GoHome(player);
}

void TourDungeon(Tour& tour) {
    Autoplayer& player = tour.player;
    tour.Begin("dungeon", ArmedForTrips(0));
    OpenPortal(player, Portal::ToDungeon);
    tour.Stop("portal");
    player.Tap("GoToDungeon");
    AwaitArrival(player);
    player.Wait(0.8f);
    tour.Stop("entrance");
    FightFor(tour, 6, "spiders");
    // False keeps him from going on past the boss, whose entrance and fight are pictured
    // separately below.
    player.Expect(FightThroughDungeon(player, false), "to outlive the spiders");
    const Vec3 lair = FindNamed("Boss")->Position();
    player.KeepOn(
        "the boss's entrance", [&] { return player.IsShown("BossBar"); }, [&] { player.StepToward(lair); });
    tour.Stop("boss");
    // Stops 6 units short of where the boss first stood; that position was read once and does not
    // follow him.
    player.WalkTo(lair, 6);
    FightFor(tour, 1.5f, "boss_fight");
}

void TourSea(Tour& tour) {
    Autoplayer& player = tour.player;
    PreparedSave save{.resources = {{"Ironplate", 10}, {"Board", 20}, {"Bolt", 8}, {"Money", 900}},
                      .carried = {"HeavyCannon", "SwivelGun", "HeavyCannon", "IronCannon"},
                      .level = 12,
                      .ship = "albatross",
                      .cannons = {"IronCannon"},
                      .spareShips = {"gull", "petrel"}};
    tour.Begin("sea", save.WithFinishedIsland());
    OpenStation(player, "Harbor");
    tour.Stop("harbor");
    tour.Open("Harbor/Cannons", "fitting");
    tour.Open("Forge", "foundry");
    tour.Open("Foundry/IronCannon", "design");
    tour.Open("Foundry/Recipe", "recipe");
    // Closed in the reverse of the order they were opened, the topmost first. The harbor itself
    // stays open for FitCannons, and CloseHarbor ends the visit.
    for (const char* window : {"CannonRecipe", "Foundry", "CannonFitting"}) player.Tap(fmt::format("{}/Close", window));
    FitCannons(player);
    CloseHarbor(player);

    PutToSea(tour);
    player.Expect(FightSeaBattle(player), "a victory");
    tour.Stop("victory");

    // The gull was a spare ship in the first save. Now it is the one he sails, so the spares are
    // emptied; everything else carries over.
    save.ship = "gull";
    save.spareShips = {};
    tour.Begin("wreck", save);
    PutToSea(tour);
    // Nobody steers or fires here: the ship is meant to be lost, so that the harbor has something
    // to repair.
    player.WaitUntil(
        "a ship that sits still to sink", [] { return !FindFirst<ShipController>()->isAlive; }, 300);
    tour.Stop("sunk");
    SailHome(player);
    OpenHarbor(player);
    tour.Open("Harbor/Repair", "repair");
    tour.Open("RepairWindow/Pay", "repaired");
}

void TourWorkshop(Tour& tour) {
    Autoplayer& player = tour.player;
    tour.Begin("workshop");
    player.Launch("Workshop");
    tour.Stop("playground");
    for (const char* sign : {"OpenGallery", "OpenSounds", "OpenTools", "OpenHero", "OpenStock", "OpenBag"}) {
        // Aims 3 units in front of the sign's canvas, on the ground. With a reach of 1.5 he ends
        // up between 1.5 and 4.5 units from it.
        player.WalkTo(Flat(FindNamed(sign)->GetInParent<Canvas>()->object().Position()) - kForward * 3.0f, 1.5f);
        tour.Open(sign, sign);
        // The bag has a closing button with a name of its own; the other windows share `Close`.
        player.Tap(player.CanTap("InventoryClose") ? "InventoryClose" : "Close");
    }
}

}  // namespace tide
