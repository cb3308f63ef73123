/*
 * Checks what listeners do when a quest is reported complete: raise an event, fit a cannon, give a
 * ship or unlock a scroll. Listen creates a listener for one action, the test fills in its other
 * fields, and Complete raises the static event that sets it off. An engine or game has to exist
 * before the listener is created. No quest is started, since the event alone is enough.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/data/all_items_data.h"
#include "game/quests/chain/quest_complete_listener.h"
#include "game/quests/chain/quest_manager.h"
#include "game/quests/data/quest_data.h"
#include "game/sea/data/fleet.h"
#include "tests/support/test_game.h"

namespace tide {
namespace {

using enum QuestCompleteListener::CompleteAction;

QuestCompleteListener& Listen(QuestCompleteListener::CompleteAction action) {
    QuestCompleteListener& listener = Object::Create("Listener").Add<QuestCompleteListener>();
    listener.action = action;
    return listener;
}

void Complete(std::string questID = "trial") {
    // The default ID only matters to a listener with a filter, as one without a filter answers to
    // any quest.
    QuestManager::OnQuestCompletedStatic().Raise({.questID = std::move(questID)});
}

TEST(CompletionActions, RunForTheirOwnQuestWhileEnabled) {
    TestEngine engine;
    int runs = 0;
    QuestCompleteListener& listener = Listen(InvokeTessalyEvent);
    listener.onCompleted.Subscribe(&listener, [&runs] { ++runs; });
    Complete("any");
    listener.questIDFilter = "trial";
    Complete("other");
    Complete();
    listener.SetEnabled(false);
    Complete();
    // The two runs are "any" with no filter and "trial" with a matching one. The wrong ID and the
    // disabled listener add nothing.
    EXPECT_EQ(runs, 2);
}

TEST(CompletionActions, ACannonMovesAboardAndTheOneItDisplacesComesBack) {
    TestGame game(PreparedSave{.carried = {"HeavyCannon", "SwivelGun"}, .ship = "gull", .cannons = {"IronCannon"}});
    const auto fitted = [&game](int slot) {
        return game->playerShipsData->GetEquippedShip()->equippedCannons[slot]->baseItemData->itemName;
    };
    QuestCompleteListener& listener = Listen(EquipCannonToShip);
    listener.cannonIDToEquip = game->allItemsData->GetItemByName("HeavyCannon")->_ID;
    Complete();
    // The iron cannon holds slot 0, so with no slot preferred the heavy one takes the free slot 1.
    EXPECT_EQ(fitted(1), "HeavyCannon");

    // The ID set above still names the heavy cannon, so the direct reference has to win over it.
    listener.cannonToEquip = game->allItemsData->GetItemByName("SwivelGun");
    Complete();
    EXPECT_TRUE(game.Owned("SwivelGun")) << "no slot is free";

    // Naming a slot allows an exchange: the swivel gun goes aboard and the iron cannon returns to
    // the hero's belongings.
    listener.preferredSlotIndex = 0;
    Complete();
    game.Launch();
    EXPECT_EQ(fitted(0), "SwivelGun");
    EXPECT_FALSE(game.Owned("SwivelGun") || game.Owned("HeavyCannon"));
    EXPECT_TRUE(game.Owned("IronCannon"));
}

TEST(CompletionActions, ANewShipIsEquippedWhenItIsTheFirstOrByForce) {
    TestGame game(PreparedSave{});
    QuestCompleteListener& listener = Listen(AddShipToPlayer);
    const auto equippedAfterGift = [&](const char* shipID) {
        listener.shipIDToAdd = shipID;
        Complete();
        return game->playerShipsData->GetEquippedShip()->baseShipID;
    };
    EXPECT_EQ(equippedAfterGift("gull"), "gull");
    EXPECT_EQ(equippedAfterGift("petrel"), "gull");
    listener.forceEquipNewShip = true;
    // No ship has this ID, so even by force the gull stays equipped and the fleet does not grow.
    EXPECT_EQ(equippedAfterGift("ghost"), "gull");
    EXPECT_EQ(equippedAfterGift("albatross"), "albatross");
    EXPECT_EQ(game->playerShipsData->ownedShips.size(), 3u);
}

TEST(CompletionActions, AnUnlockedScrollOutlastsARestart) {
    TestGame game(PreparedSave{});
    // The empty entry comes first to show that it is passed over and the scroll after it is still
    // unlocked.
    Listen(UnlockScroll).scrollsToUnlock = {nullptr, game->allItemsData->GetItemByName("Rifle")->scroll};
    Complete();
    game.Launch();
    EXPECT_TRUE(game->allItemsData->GetItemByName("Rifle")->scroll->craftType.scrollUnlockedForCraft);
    EXPECT_EQ(game.SavedText("Scrolls/0042.json"), R"({"itemID":"Rifle","unlocked":true,"requiredLevel":7,"type":0})");
}

}  // namespace
}  // namespace tide
