/*
 * Exercises the places where the hero trades, upgrades and collects, and the workers and clients
 * who keep them supplied. Most tests start from a prepared save on the island, move the hero onto
 * a pad and read the panel, the stock or the money. Others call a panel's methods directly, or
 * launch the game again to see what was saved. The last ones run for many simulated minutes to
 * show that the village neither stalls nor piles up objects.
 */
#include <gtest/gtest.h>

#include "app/launch.h"
#include "content/scenes/home/home_layout.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/data/game_data.h"
#include "game/core/localization/localization_manager.h"
#include "game/economy/battery_shop/battery_shop.h"
#include "game/economy/battery_shop/queue_controller.h"
#include "game/economy/buildings/building_upgrade_ui.h"
#include "game/economy/lumberjack/lumber_jack.h"
#include "game/economy/lumberjack/resource_container.h"
#include "game/economy/stores/armor_store.h"
#include "game/economy/stores/resource_store.h"
#include "game/economy/stores/store_script.h"
#include "game/economy/stores/ware_house_upgrade.h"
#include "game/quests/tutorial/tutorial_script.h"
#include "tests/game/economy/island_fixture.h"

namespace tide {
namespace {

TEST(Stores, AStationStaysShutUntilTheHeroHasMoved) {
    IslandGame game(PreparedSave{}.WithFinishedIsland());
    // StandOn warps the hero, which does not count as moving, so the panel stays shut though he is
    // on the pad.
    game.StandOn("ArmorStore", "Pad", 1);
    EXPECT_FALSE(game->armorStore->IsActive());
    // A walk of 0.3 units is enough to count as movement while he is still at the station.
    game->player->navMeshAgent->SetDestination(game->player->object().Position() + kRight * 0.3f);
    game->player->navMeshAgent->SetStopped(false);
    EXPECT_TRUE(game.RunUntil([&] { return game->armorStore->IsActive(); }, 2));
}

TEST(Stores, TheUpgradeSignShowsWithinFiveUnitsAndOpensTheBuildingsUpgrade) {
    IslandGame game(PreparedSave{}.WithFinishedIsland());
    const StoreScript& station = game.PartOf<StoreScript>("WorkBench");
    // The direction leads from the building's middle through its station, so that stepping back
    // along it takes the hero away from the building and not into it.
    const Vec3 outward =
        Normalized(Flat(station.object().Position() - IslandGame::Site("WorkBench").buildingObject->Position()));
    const auto standAway = [&](float distance) {
        game.StandAt(station.object().Position() + outward * distance, 0.3f);
        // The distance really reached is returned, so the assertions below can first prove on
        // which side of activationDistance the hero ended up.
        return Distance(game->player->object().Position(), station.object().Position());
    };
    ASSERT_LE(standAway(4.8f), station.activationDistance);
    EXPECT_TRUE(station.upgradeButton->IsActive());
    ASSERT_GT(standAway(5.4f), station.activationDistance);
    EXPECT_FALSE(station.upgradeButton->IsActive());

    // The sign was hidden at 5.4 units, so he has to come back before it is pressed.
    standAway(4.8f);
    station.upgradeButton->GetInChildren<Button>()->onClick.Raise();
    EXPECT_TRUE(BuildingUpgradeUI::Instance()->rootPanel->IsActive());
}

TEST(Stores, ArmorIsPaidForOnceAndKept) {
    IslandGame game(PreparedSave{.money = 149});
    ArmorStore& store = *game->armorStore->Get<ArmorStore>();
    // The store is looked up anew for each purchase, so that the one after Launch goes to the
    // store of the new run and not to the one bound above.
    const auto buy = [&](const char* name) { game->armorStore->Get<ArmorStore>()->BuyOrEquipHeadArmor(name); };
    // The helm costs 150 and the player has 149, so nothing may be paid, and its button is locked
    // while the cheaper one stays open.
    buy("armor.SilverHelm");
    EXPECT_EQ(game->gameData->money, 149);
    EXPECT_EQ(store.headArmorName[1]->text, Localized("armor.SilverHelm"));
    EXPECT_EQ(store.headArmorCost[1]->text, "150");
    EXPECT_FALSE(store.headArmorButtons[1]->interactable);
    EXPECT_TRUE(store.headArmorDisabled[1]->IsActiveSelf());
    EXPECT_TRUE(store.headArmorButtons[0]->interactable);
    buy("armor.BronzeHelm");
    EXPECT_FALSE(store.headArmorButtons[0]->interactable);
    EXPECT_TRUE(store.headArmorState[0]->object().IsActiveSelf());
    EXPECT_FALSE(store.headArmorBuy[0]->IsActiveSelf());
    // The helm is already owned, so this call and the one after the relaunch must be free. From
    // 149, a single payment of 50 leaves 99.
    buy("armor.BronzeHelm");
    game.Launch();
    buy("armor.BronzeHelm");
    EXPECT_EQ(game->gameData->money, 99);
}

TEST(Stores, TheSellSliderSnapsToWholeBatches) {
    TestEngine engine;
    ASSERT_TRUE(LaunchGame("Workshop"));
    engine.RunSeconds(1);
    ResourceStore& store = *FindFirst<ResourceStore>(Among::All);
    store.object().SetActive(true);
    store.ShowSellRange(23, 5, 2);
    // With 23 in stock and batches of five, the slider starts at 20, the largest whole number of
    // batches.
    EXPECT_EQ(store.rangeSlider->Value(), 20);
    // In batches, these positions are 2.4, 2.5 and 1.6, and each settles on 2, the tie included.
    // Two batches sell 10 units and bring 2 * 2 = 4, hence the text.
    for (const float dragged : {12.0f, 12.5f, 8.0f}) {
        store.rangeSlider->SetValue(dragged);
        EXPECT_EQ(store.rangeSlider->Value(), 10);
        EXPECT_EQ(store.currentSellCount->text + store.getResourceCount->text, "-10+4");
    }
    // A batch size of zero must yield nothing rather than lead to a division by zero.
    store.ShowSellRange(23, 0, 2);
    EXPECT_EQ(store.currentGetCount, 0);
}

TEST(Stores, TheVillagesResourceStoreTakesOnlyWoodUntilTheTutorialIsFarEnough) {
    IslandGame game(PreparedSave{.resources = {{"Wood", 23}}});
    const auto isResourceStore = [](const StoreScript* store) {
        return store->storeType == StoreScript::StoreType::ResourceStore;
    };
    const std::vector<StoreScript*> stations = FindAll<StoreScript>(Among::All);
    const auto stall = std::ranges::find_if(stations, isResourceStore);
    // The iterator is dereferenced next, so a missing stall has to end the test here.
    ASSERT_NE(stall, stations.end());
    const Vec3 pad = (*stall)->object().Position();
    // It can be walked to from where the hero wakes up.
    game->player->navMeshAgent->SetDestination(pad);
    game->player->navMeshAgent->SetStopped(false);
    ASSERT_TRUE(game.RunUntil([&] { return game->store->IsActive(); }, 30));
    EXPECT_TRUE(game->store->Get<ResourceStore>());
    // Opening the store's window must not take anything by itself.
    EXPECT_EQ(game.Stock("Wood"), 23);

    // The window is shut by hand so that the last check can tell whether the second visit opened
    // it again.
    game->store->SetActive(false);
    game->tutorialScript->tutorialSavedData.tutorialIndex = 6;
    TutorialScript::Counters().sellItem = SellItem::Wood;
    // Going back to the start first makes the next stop at the pad a fresh arrival.
    game.StandAt(home::kStart, 0.5f);
    game.StandAt(pad, 3);
    // With the tutorial at this index and wood as the item to sell, the pad takes 20 of the 23
    // units itself and counts them for the task, without opening the window.
    EXPECT_EQ(game.Stock("Wood"), 3);
    EXPECT_EQ(TutorialScript::Counters().taskCollected, 20);
    EXPECT_FALSE(game->store->IsActive());
}

TEST(Warehouse, EachUnitIsCreditedOnce) {
    IslandGame game(PreparedSave{}.WithFinishedIsland());
    ResourceContainer& container = game.PartOf<ResourceContainer>("Lumberjack");
    WareHouseUpgrade& panel = game.PartOf<WareHouseUpgrade>("Lumberjack");
    // Seven units are collected by two calls in a row, which must credit them once. The two added
    // before time runs on belong to the next collection, so the stock reads 7 and only then 9.
    container.collectedResource = 7;
    panel.CollectResource();
    panel.CollectResource();
    container.collectedResource += 2;
    game.RunSeconds(1);
    EXPECT_EQ(game.Stock("Wood"), 7);
    panel.CollectResource();
    EXPECT_EQ(game.Stock("Wood"), 9);
}

TEST(Lumberjack, StopsAtTheBrimAndGoesBackToWork) {
    IslandGame game(PreparedSave{}.WithFinishedIsland());
    ResourceContainer& container = game.PartOf<ResourceContainer>("Lumberjack");
    // Starting six short of the brim saves the time of a full load and still makes the worker
    // reach the limit by himself. The amount must end exactly at capacity, neither short nor over.
    container.collectedResource = container.capacity - 6;
    game.RunSeconds(40);
    EXPECT_EQ(container.collectedResource, container.capacity);
    EXPECT_EQ(container.collectorScript->state, LumberJack::LumberJackState::Waiting);
    // Emptying the container is the only signal given, and the waiting worker has to notice it
    // within a quarter of a second.
    container.collectedResource = 0;
    game.RunSeconds(0.25f);
    EXPECT_EQ(container.collectorScript->state, LumberJack::LumberJackState::GoingTo);
}

// A client takes a battery from a holder while another flies to the next, and each must still land on its own.
TEST(BatteryShop, NoHolderEverHoldsTwoBatteries) {
    IslandGame game(PreparedSave{}.WithFinishedIsland());
    const BatteryShop& shop = game.PartOf<BatteryShop>("BatteryShop");
    const auto stacked = [&] {
        for (const auto* holders : {&shop.batteryHolders, &shop.chargedBatteryHolders}) {
            for (const Object* holder : *holders) {
                if (holder->Children().size() > 1) return true;
            }
        }
        return false;
    };
    Time::SetTargetFrameRate(15);
    // The condition is watched for fifteen minutes, and the test passes only if it never comes
    // true.
    EXPECT_FALSE(game.RunUntil(stacked, 900));
    // Without clients the holders would never be crowded, so the income proves that trade went on
    // meanwhile.
    EXPECT_GT(shop.collectedMoney, 100);
}

TEST(Village, IsStillAtWorkAfterAnHourAndHasNotGrown) {
    IslandGame game(PreparedSave{}.WithFinishedIsland());
    ResourceContainer& container = game.PartOf<ResourceContainer>("Lumberjack");
    const QueueController& queue = game.PartOf<QueueController>("BatteryShop");
    const BatteryShop& shop = game.PartOf<BatteryShop>("BatteryShop");
    // Long frames hold the same steps, and get through the hour sooner.
    Time::SetTargetFrameRate(15);
    game.RunSeconds(300);
    // The count is taken after five minutes, when the village has had time to fill. Later rounds
    // are compared with this figure and not with the round before, so that even slow growth adds
    // up and is caught.
    const int objects = ObjectCount();
    constexpr int kObjectsOfAFewClients = 150;

    // Eleven rounds of five minutes follow the first five, which makes sixty.
    for (int minutes = 5; minutes < 60; minutes += 5) {
        const int money = shop.collectedMoney;
        // Emptying the container in each round forces the lumberjack to fill it again within five
        // minutes, so a worker who got stuck shows up in the same round.
        container.collectedResource = 0;
        game.RunSeconds(300);
        ASSERT_GT(shop.collectedMoney, money + 40) << minutes;
        ASSERT_EQ(container.collectedResource, container.capacity) << minutes;
        ASSERT_LE(queue.clients.size(), 7u);
        ASSERT_LT(ObjectCount(), objects + kObjectsOfAFewClients) << minutes;
    }
    const int earned = shop.collectedMoney;
    // The earnings wait in the shop until the hero stands on the money pad, and clients may add to
    // them meanwhile, so he can receive more than was noted.
    game.StandOn("BatteryShop", "Money", 3);
    EXPECT_GE(game->gameData->money, earned);
}

}  // namespace
}  // namespace tide
