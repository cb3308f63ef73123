// What the hero takes from and gives to generators, transformers, the battery shop and the warehouse.

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/storage/enum_names.h"
#include "game/core/common/goods_flight.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/battery_shop/battery_shop.h"
#include "game/economy/lumberjack/resource_container.h"
#include "game/economy/production/item_generator.h"
#include "game/player/character/player.h"
#include "game/quests/tutorial/tutorial_script.h"

namespace tide {

// Runs again and again while he stands in the zone; `taking` stops a second TakeFromStation from
// starting while one is under way.
void Player::VisitGenerator(Object& zone) {
    auto* station = zone.GetInParent<ItemGenerator>();
    if (!station || !onZone || taking) return;
    if (station->transformedCount > 0 || station->createdItemsCount > 0) Start(TakeFromStation(station));
}

Routine Player::TakeFromStation(Ref<ItemGenerator> station) {
    const bool products = station->transformedCount > 0;
    // Picks the counter once for the whole visit. Finished products go first; the created items
    // wait for a later visit if both are there.
    int ItemGenerator::*const ready = products ? &ItemGenerator::transformedCount : &ItemGenerator::createdItemsCount;
    const std::string resource = ToLower((products ? station->changedItemPrefab : station->itemPrefab).name);
    taking = station->collecting = true;

    // Counted as they go, since the station may finish one more meanwhile.
    int taken = 0;
    // The station is checked on each pass because it may be destroyed during the wait. If it held
    // 3 and finishes one more meanwhile, four passes run and `taken` ends at 4.
    for (; station && station.Get()->*ready > 0; ++taken) {
        Start(CreateStack(GetObjectFromList(resourcePrefabs, resource), station->itemOffsetPosition_2,
                          moneyTakingPosition));
        --(station.Get()->*ready);
        if (products) Log::Info("Transformed Count: {}", station->transformedCount);
        station->ShowStack();
        co_await WaitSeconds(0.02f);
    }
    co_await WaitSeconds(0.6f);

    collectedResources.Spawn(PopupPosition(), static_cast<float>(taken));
    // Credited even if the station is gone by now, since these goods have already left its
    // counter.
    AddToResourceCount(resource, taken);
    // Lowered before the station is checked; otherwise a vanished station would leave him unable
    // to take or give anything.
    taking = false;
    if (!station) co_return;
    products ? station->CountRecievedItemsCount() : station->CountCreatedItemsCount();
    station->collecting = false;
}

void Player::VisitReceiver(Object& zone) {
    auto* station = zone.GetInParent<ItemGenerator>();
    if (!station || !onZone || station->currentCount >= station->maxCapacity) return;
    Log::Info("{}", station->itemPrefab.name);
    // He keeps his last unit: with 2 he gives one, and with 1 he gives none.
    if (!taking && GetResourceCount(station->itemPrefab.name) > 1) Start(FeedStation(station));
}

Routine Player::FeedStation(Ref<ItemGenerator> station) {
    // A reference into the station, so it must not be used after the wait below, when the station
    // may be gone.
    const std::string& goods = station->itemPrefab.name;
    taking = true;
    Start(CreateStack(GetObjectFromList(resourcePrefabs, goods), moneyTakingPosition, station->itemOffsetPosition));
    station->Receive();
    RemoveFromResourceCount(goods, 1);
    // Spaces out the deliveries: one unit per run, and the next starts from a later VisitReceiver
    // once `taking` is down.
    co_await WaitSeconds(0.05f);
    taking = false;
}

void Player::VisitMoneyHolder(Object& zone) {
    auto* shop = zone.GetInParent<BatteryShop>();
    // Guarded by its own `moneyTaking`, not `taking`, so money can be collected while goods are
    // moving.
    if (shop && !moneyTaking && !shop->moneyGo.empty() && !shop->paying) Start(TakeMoney(shop));
}

Routine Player::TakeMoney(Ref<BatteryShop> shop) {
    moneyTaking = shop->paying = true;
    gamePlayController->soundManager->MoneyBill();
    // Each bundle is taken off the list before its flight is awaited, so the list may grow
    // meanwhile; bundles added then are flown too.
    while (shop && !shop->moneyGo.empty()) {
        const Ref<Object> bundle = shop->moneyGo.back();
        shop->moneyGo.pop_back();
        co_await TransformingMoney(bundle);
    }
    gamePlayController->soundManager->MoneyBill();
    co_await WaitSeconds(1);

    moneyTaking = false;
    if (!shop) co_return;
    collectedResources.Spawn(PopupPosition(), static_cast<float>(shop->collectedMoney));
    // Has to come before the exchange below, which sets `collectedMoney` to zero.
    if (gamePlayController->tutorialScript && TutorialScript::Counters().currentTaskResource == ResourceType::Money) {
        TutorialScript::Counters().taskCollected += shop->collectedMoney;
    }
    gamePlayController->gameData->money += std::exchange(shop->collectedMoney, 0);
    shop->paying = false;
}

Routine Player::TransformingMoney(Ref<Object> bundle) {
    constexpr float kLegSeconds = 0.03f;
    // Two legs: first to a point 2 above the money position, then down onto it. The target is read
    // once per leg.
    for (const float height : {2.0f, 0.0f}) {
        if (!bundle) co_return;
        const Vec3 from = bundle->Position(), to = moneyTakingPosition->Position() + kUp * height;
        // The extra step in the bound makes the last pass reach or pass the end of the leg, even
        // if `kLegSeconds` is not a whole number of steps.
        for (float time = Time::kStep; bundle && time < kLegSeconds + Time::kStep; time += Time::kStep) {
            bundle->SetPosition(Lerp(from, to, time / kLegSeconds));
            co_await NextStep();
        }
    }
    Destroy(bundle.Get());
}

Routine Player::SellTutorialWood(Ref<Object> store) {
    constexpr int kBatch = 5, kMostLogsShown = 10, kMostCoinsShown = 5;
    // Integer division sells only whole batches: 23 wood makes 4 batches, so 20 are sold and 3
    // remain. Fewer than 5 sell nothing.
    const int batches = GetResourceCount("wood") / kBatch;
    taking = true;
    // The flights are capped while the sale is not: 60 wood is 12 batches and removes 60, but
    // shows 10 logs and 5 coins.
    for (int log = 0; log < std::min(batches * kBatch, kMostLogsShown); ++log) {
        Start(CreateStack(GetObjectFromList(resourcePrefabs, "Wood"), moneyTakingPosition, store));
        co_await WaitSeconds(0.05f);
    }
    for (int coin = 0; coin < std::min(batches, kMostCoinsShown); ++coin) {
        Start(CreateStack(GetObjectFromList(resourcePrefabs, "MoneyPrefab"), store, moneyTakingPosition));
        co_await WaitSeconds(0.05f);
    }
    RemoveFromResourceCount("wood", batches * kBatch);
    TutorialScript::CheckCollected(static_cast<float>(batches * kBatch), SellItem::Wood);
    taking = false;
}

void Player::CollectWareHouse(ResourceContainer& resourceContainer, Object& gameObject) {
    if (!resourceContainer.CanBeCollected()) return;
    // At once, or what the worker brings during the flight would be lost.
    resourceContainer.collectedResource = 0;
    gamePlayController->saveController->SaveResources();
    Start(FlyPacks(resourceContainer, gameObject));
}

// Flies up to five packs, whatever the amount collected, and changes no resource count itself.
Routine Player::FlyPacks(Ref<ResourceContainer> container, Ref<Object> from) {
    constexpr int kPacks = 5;
    // The container is read here before any wait; after the loop it may be gone and is checked
    // again.
    const Prefab pack = GetObjectFromList(resourcePrefabs, EnumName(container->containerType));
    container->collecting = true;
    for (int i = 0; i < kPacks && pack && from; ++i) {
        // Not awaited, so packs leave 0.1 seconds apart, and `collecting` may drop while the last
        // is still in the air.
        Start(CollectResourceWithSpawn(Instantiate(pack, *from)));
        co_await WaitSeconds(0.1f);
    }
    if (container) container->collecting = false;
}

Routine Player::CollectResourceWithSpawn(Ref<Object> collectable) {
    gamePlayController->soundManager->ItemTake(Variety().Range(0, 6));
    co_await FlyInto(collectable, itemHandleTransfroms.front());
    Destroy(collectable.Get());
}

}  // namespace tide
