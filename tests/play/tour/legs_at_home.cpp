/*
 * Tours the home scene in four legs: the village, the bag, the workbench with the store, and the
 * defences. Each leg begins from a prepared save, then walks and taps from window to window,
 * taking pictures through Stop, Open or Shot. The steps of a leg build on one another, since a
 * window must be open before its buttons are tapped and is closed before he moves on. Legs do not
 * depend on each other, because Begin wipes the saved data.
 */
#include <fmt/format.h>

#include "content/scenes/home/home_layout.h"
#include "game/core/controller/game_play_controller.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/economy/inventory/item_slot.h"
#include "game/player/character/player.h"
#include "game/player/waves/wave_controller.h"
#include "tests/play/autoplayer.h"
#include "tests/play/skills/fighting.h"
#include "tests/play/skills/gathering.h"
#include "tests/play/skills/island.h"
#include "tests/play/skills/travel.h"
#include "tests/play/tour/tour.h"
#include "tests/support/prepared_save.h"

namespace tide {
namespace {

// Looks the controller up on each call and expects to find it, so call this only once the game is
// launched.
GamePlayController& Game() {
    return *GamePlayController::Find();
}

/// Late in the game, with much of everything.
PreparedSave RichSave() {
    PreparedSave save{.worn = {"Cutlass", "Rifle", "IronArmor", "IronAxe", "IronPickaxe"},
                      .carried = {"GoldenSabre", "Bow", "Blunderbuss", "SteelArmor", "IronHelmet", "HeavyCannon"},
                      .level = 6,
                      .money = 1250,
                      .ship = "gull"};
    // Each good gets 17 more than the one before, so no two amounts are alike in the pictures:
    // Wood 47, Stone 64, and so on up to Money with 285.
    for (int amount = 30; const char* good : {"Wood", "Stone", "Iron", "Gold", "Apple", "Stick", "Rope", "Board",
                                              "Ironplate", "Bolt", "Blueprint", "Arrow", "Ammo", "Bomb", "Money"}) {
        save.resources[good] = amount += 17;
    }
    return save.WithFinishedIsland();
}

// The bag must be open with a filter that shows the item. The item's name also names the picture.
void OpenSlot(Tour& tour, std::string_view item) {
    tour.player.Tap(Game().inventory_Container->GetSlotByItemName(item)->object());
    tour.Stop(item);
}

void VisitBuildings(Tour& tour) {
    Autoplayer& player = tour.player;
    player.WalkTo(home::kResourceStore.zone, 0.3f);
    // Nothing is tapped here: standing in the zone is what brings the store up, so he waits for
    // it.
    player.WaitUntil(
        "the resource store", [] { return Game().store->IsActive(); }, 5);
    tour.Stop("resource_store");
    tour.Open("ResourceStore/SellWood", "selling_wood");
    player.Tap("ResourceStore/Close");

    OpenStation(player, "Lumberjack");
    tour.Stop("warehouse");
    player.Tap("Warehouse/Close");
    // The goal is set from what he owns, as it is for the boards below. RichSave already gives him
    // plenty of both, so a small fixed number could be met without any work.
    Gather(player, ResourceType::Wood, Owned("Wood") + 2);
    player.Shot("woods");

    player.WalkTo(home::kBatteryShop.zone);
    tour.Stop("market");
    OpenStation(player, "ArmorStore");
    tour.Stop("armor");
    tour.Open("ArmorStore/HeadTab", "helmets");
    player.Tap("ArmorStore/Close");

    Produce(player, "Sawmill", Owned("Board") + 1);
    player.Shot("square");
    // Searched for under the Sawmill's own site, so that another building's upgrade button cannot
    // be taken instead.
    player.Tap(*SiteOf("Sawmill").FindDescendant("UpgradeButton"));
    tour.Stop("upgrade");
    player.Tap("BuildingUpgrade/Close");

    // The braces form one list, so its pairs must share a type: each place has to be a plain
    // position, whether it comes from a zone or not.
    for (const auto& [name, place] :
         {std::pair("islet", home::kIslet), std::pair("kiln", home::kKiln.zone),
          std::pair("mines", home::kIronMiner.zone), std::pair("quarry", home::kArmyMuster)}) {
        player.WalkTo(place, 1);
        tour.Stop(name);
    }
}

/// The hammer is about to break and a level is near, so that the first wave brings up both pieces of news.
void WriteEveOfWave() {
    // Must be written after Begin has wiped the saves and before Launch reads them. TourDefences
    // relies on the waves being on, and on the tower and army post being built for the upgrades.
    PreparedSave{.resources = {{"Wood", 20}, {"Stone", 20}},
                 .worn = {"StoneHammer"},
                 .experienceShort = 1,
                 .durability = {{"StoneHammer", 1}},
                 .money = 300,
                 .waves = true,
                 .openAreas = {0, 2},
                 .built = {"FirstTower", "ArmyPost"},
                 .onSale = {"SecondTower", "Harbor"}}
        .Write();
}

}  // namespace

void TourVillage(Tour& tour) {
    tour.Begin("village", RichSave());
    tour.Stop("beach");
    tour.Open("Settings_Button", "settings");
    tour.player.Tap("SettingsWindow/Close");
    VisitBuildings(tour);
}

void TourBag(Tour& tour) {
    Autoplayer& player = tour.player;
    tour.Begin("bag", RichSave());
    tour.Open("Inventory_Button", "resources");
    OpenSlot(tour, "Apple");
    tour.Open("ResourceDetails/Drop", "drop");
    player.Tap("ResourceDetails/Close");
    tour.Open("AmmoFilter", "ammunition");
    tour.Open("EquipmentFilter", "gear");
    // IronAxe is worn in RichSave while the other two are carried, so details are seen for both
    // kinds.
    for (const char* item : {"Blunderbuss", "SteelArmor", "IronAxe"}) {
        OpenSlot(tour, item);
        player.Tap("ItemDetails/Close");
    }
    player.Tap("InventoryClose");

    tour.Open("Perks_Button", "perks");
    tour.Open("PerksPanel/Guardian", "branch");
    player.Tap("PerksButton_Back");
}

void TourWorkbenchAndStore(Tour& tour) {
    Autoplayer& player = tour.player;
    tour.Begin("crafts", RichSave());
    OpenStation(player, "WorkBench");
    tour.Stop("recipes");
    tour.Open("Recipe_Steel", "locked_recipe");
    tour.Open("Recipe_Rope", "recipe");
    tour.Open("CraftMany", "batch");
    tour.Open("CraftBatch", "crafted");
    player.Tap("Recipe_StoneHammer");
    tour.Open("CraftButton", "new_item");
    // A new item and a new recipe each wait for a tap of their own to be claimed, before the next
    // tab or the closing button is used.
    player.Tap("ClaimCraftedItem");
    tour.Open("ScrollsTab", "scrolls");
    tour.Open("Scroll_ApplePie", "scroll");
    tour.Open("UnlockScroll", "new_recipe");
    player.Tap("ClaimScroll");
    player.Tap("CraftingPanel/Close");

    OpenStation(player, "TradeStore");
    tour.Stop("store");
    tour.Open("ShopGoods/Offer(Clone)", "buying");
    player.Tap("TradeDetails/Close");
    // The leg ends with this window open, which does no harm, as the next Begin restarts the
    // player.
    tour.Open("PlayerGoods/Offer(Clone)", "selling");
}

void TourDefences(Tour& tour) {
    Autoplayer& player = tour.player;
    tour.Begin("defences");
    WriteEveOfWave();
    player.Launch();
    // Day 1 can be claimed because Begin also removed the record of daily rewards.
    ClaimDailyReward(player, 1);
    UpgradeSquad(player, "ArmyCount");
    UpgradeTower(player);

    player.WalkTo(home::kLandingTargets[1]);
    const WaveController& waves = *Game().waveController;
    // The limit follows the game's own interval, with 10 seconds to spare, so a change of that
    // interval needs none here.
    player.WaitUntil(
        "a wave", [&] { return waves.waveStarted; }, waves.timeBetweenWaves + 10);
    player.Wait(1);
    tour.Stop("landing");
    FightUntil(player, "the hammer to break", [&] { return player.IsShown("BrokenItemPopup"); });
    tour.Stop("broken");
    player.Tap("BrokenItemPopup/Ok");
    CallSquad(player);
    tour.Stop("wave_fight");
    player.Expect(WinWave(player), "to survive the wave");
    CollectDrops(player);
    tour.Stop("new_level");

    // Comes last because it leaves the hero dead. He stands on the trap and lets it wear him down,
    // which may take up to 200 seconds.
    player.WalkTo(home::kTrap.position, 0.3f);
    player.WaitUntil(
        "death on the spikes", [] { return !Game().player->alive; }, 200);
    player.Wait(2);
    tour.Stop("knocked_out");
}

}  // namespace tide
