/*
 * Plays one island economy from clearing land to crossing a bridge, checking payments, machines,
 * shops and paths. The five steps share a single save and run in a fixed order, because each lives
 * on the goods, money and buildings left by the one before. The skills do the walking and tapping,
 * and the checks read the game's own building, armour and inventory data.
 */
#include "content/scenes/home/home_layout.h"
#include "engine/navigation/nav_mesh.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/economy/data/armor_data.h"
#include "game/economy/data/building_data.h"
#include "tests/play/scenario.h"
#include "tests/play/skills/gathering.h"
#include "tests/play/skills/island.h"
#include "tests/support/prepared_save.h"

namespace tide {
namespace {

// A path may stop short of its goal, so finding one is not enough: its last corner has to lie less
// than 1 unit from the place. An empty path is ruled out first, since it has no last corner.
bool CanWalkTo(const Autoplayer& player, Vec3 place) {
    const NavPath path = NavMesh::FindPath(player.Hero().Position(), place);
    return !path.corners.empty() && Distance(path.corners.back(), place) < 1;
}

void ClearTheWayAndBuildTheBench(Autoplayer& player) {
    player.Expect(!CanWalkTo(player, home::kWorkbench.zone), "locked land cannot be walked into");
    player.WalkTo(home::kAreas[0].Gate() - kForward * 3.5f);
    player.Shot("obstacles");
    ClearArea(player, 0);
    // The exact count holds because the save starts without wood, so all 12 logs come from this
    // area.
    player.Expect(Owned("Wood") == 12, "each hit on the first area gives a log");
    PayFor(player, "WorkBench");
    player.Expect(BuildingNamed("WorkBench").buildingUnlocked, "the workbench is built");
    player.Wait(0.5f);
    player.Shot("workbench");
    ClearArea(player, 2);
}

void BuildTheSawmillAcrossARestart(Autoplayer& player) {
    PayFor(player, "Sawmill");
    // The sawmill is meant to cost more wood than he has, so PayFor uses up his wood and leaves
    // part of the price open. That open part, from 1 to 14, is what the restart has to preserve.
    const int missing = BuildingNamed("Sawmill").GetRemaining(ResourceType::Wood);
    player.Expect(missing > 0 && missing < 15 && Owned("Wood") == 0, "the sawmill is paid for in part");
    player.Shot("buy zone");

    // Launches again without writing a prepared save, so the amounts read next come from what the
    // game itself has saved.
    player.Launch();
    player.Expect(BuildingNamed("Sawmill").GetRemaining(ResourceType::Wood) == missing && Owned("Wood") == 0,
                  "the payment outlasts a restart");
    // Gathers 10 more than the price needs: with 6 missing he gathers 16 and has 10 left for the
    // later steps.
    Gather(player, ResourceType::Wood, missing + 10);
    PayFor(player, "Sawmill");
    player.Expect(BuildingNamed("Sawmill").buildingUnlocked, "the sawmill is built");
}

void WorkTheMachines(Autoplayer& player) {
    // The target is a total and not an addition, hence the sum: with 19 boards in hand it is 23.
    Produce(player, "Sawmill", Owned("Board") + 4);
    player.Shot("sawmill");
    UpgradeBuilding(player, "Sawmill");
    Produce(player, "IronMiner", Owned("Iron") + 5);
    player.Shot("miner");

    OpenStation(player, "Lumberjack");
    player.Tap("Warehouse/UpgradeTab");
    player.Expect(player.IsShown("Warehouse/Upgrades") && !player.IsShown("Warehouse/Stock"),
                  "the warehouse's other tab");
    // Read just before collecting, so that wood gained earlier does not count toward the 4 that
    // the lumberjack has to supply.
    const int wood = Owned("Wood");
    CollectWarehouse(player);
    player.Expect(Owned("Wood") >= wood + 4, "the lumberjack's wood is collected");
    player.Shot("warehouse");
    Produce(player, "Kiln", 3);
    player.Shot("kiln");
}

void EarnAndSpend(Autoplayer& player) {
    const GamePlayController& game = *GamePlayController::Find();
    // The first head armour has to be the one sold by the BronzeHelm button below, as its cost and
    // its selected flag are what is checked.
    const HeadArmor& helm = game.armorData->headArmors.front();
    while (game.gameData->money < helm.armorCost) CollectShopMoney(player);
    player.Shot("battery shop");

    OpenStation(player, "ArmorStore");
    player.Tap("ArmorStore/HeadTab");
    player.Tap("ArmorStore/armor.BronzeHelm/Buy");
    // The money test works because he stops collecting once he can pay. At a cost of 50, a purse
    // of 60 falls to 10 and passes, while one of 110 would keep 60 and fail.
    player.Expect(helm.selected && game.gameData->money < helm.armorCost, "the helm is bought");
    player.Shot("armor store");
    player.Tap("ArmorStore/Close");
}

void CrossTheBridge(Autoplayer& player) {
    // Has to be asked before the bridge is paid for, as the bridge opens the way.
    player.Expect(!CanWalkTo(player, home::kIslet), "the islet is out of reach without the bridge");
    PayFor(player, "Bridge");
    player.WalkTo(home::kBridge.position);
    player.Shot("bridge");
    Gather(player, ResourceType::Gold, 2);
}

}  // namespace

SCENARIO(economy) {
    // The areas listed as active are the two that ClearArea works on, and the buildings on sale
    // are the three that PayFor is called for. Wood is left out on purpose of the counts checked
    // later.
    PreparedSave{.resources = {{"Stone", 2}, {"Board", 19}, {"Bolt", 4}},
                 .worn = {"StoneAxe", "StonePickaxe"},
                 .money = 20,
                 .openAreas = {1, 3, 4, 5, 6, 7},
                 .activeAreas = {0, 2},
                 .built = {"IronMiner", "Kiln", "Lumberjack", "BatteryShop", "ArmorStore"},
                 .onSale = {"WorkBench", "Sawmill", "Bridge"}}
        .Write();
    player.Launch();
    ClearTheWayAndBuildTheBench(player);
    BuildTheSawmillAcrossARestart(player);
    WorkTheMachines(player);
    EarnAndSpend(player);
    CrossTheBridge(player);
}

}  // namespace tide
