/*
 * Plays the quest chain by repeating a short cycle: clear the screen, look at the scene and the
 * goal, and attempt one move. At home a move defends, works towards the goal or sets out on a
 * trip; away from home it fights on or returns. No plan is carried from one move to the next, so a
 * move may be dropped halfway and the next one starts from whatever state is left. The quest
 * manager's current quest decides when a quest is over.
 */
#include "tests/play/skills/questing.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/find.h"
#include "engine/storage/enum_names.h"
#include "game/core/data/item_data.h"
#include "game/economy/data/building_data.h"
#include "game/player/character/player.h"
#include "game/player/data/perks_data.h"
#include "game/player/waves/wave_controller.h"
#include "game/quests/chain/quest_manager.h"
#include "game/quests/data/quest_data.h"
#include "game/sea/ships/ship_controller.h"
#include "tests/play/autoplayer.h"
#include "tests/play/game.h"
#include "tests/play/skills/fighting.h"
#include "tests/play/skills/gathering.h"
#include "tests/play/skills/island.h"
#include "tests/play/skills/items.h"
#include "tests/play/skills/outfitting.h"
#include "tests/play/skills/sailing.h"
#include "tests/play/skills/supplies.h"
#include "tests/play/skills/tidying.h"
#include "tests/play/skills/travel.h"
#include "tests/play/skills/tutorial.h"

namespace tide {
namespace {

using enum QuestGoalType;

/// Long enough for several failed raids, each with its cooldown.
constexpr float kLongestQuest = 2400;

// Counts only at home, so enemies met on a trip never make a move there look like a defence.
bool IsThreatened() {
    return Game().currentScene == CurrentScene::Base && (Game().waveController->waveStarted || IsUnderAttack());
}

/// The kind of scene in which the quest is done.
CurrentScene PlaceOf(const QuestData_Scriptable& quest) {
    // A boss is met only in a dungeon, whereas other kills are done at home. Of the remaining
    // goals only the two about scenes lead away, and their target names the place.
    if (quest.questType == KillEnemies && quest.targetID == "Boss") return CurrentScene::Dungeon;
    if (quest.questType != ChangeScene && quest.questType != SceneCompleted) return CurrentScene::Base;
    if (quest.sceneTarget == SceneTarget::Dungeon) return CurrentScene::Dungeon;
    return quest.sceneTarget == SceneTarget::SeaBattle ? CurrentScene::SeaBattle : CurrentScene::World;
}

void Collect(Autoplayer& player, const QuestData_Scriptable& quest) {
    const std::string& goods = quest.requiredItem->itemName;
    // Progress counts what was collected for the quest, not what is owned, while Gather takes a
    // total to reach. With 20 required, 5 counted and 7 owned, 15 are missing and the total is 22.
    const int missing = quest.requiredAmount - Game().questManager->currentProgress;
    // What is crafted or fetched from a stockpile does not count.
    if (goods != "Board" && goods != "Ironplate") {
        return Gather(player, *EnumFromName<ResourceType>(goods), Owned(goods) + missing);
    }
    // The raw material is obtained first, one for each piece missing, so that the machine has
    // something to work on.
    Obtain(player, {{goods == "Board" ? "Wood" : "Iron", missing}});
    Produce(player, goods == "Board" ? "Sawmill" : "IronPress", Owned(goods) + missing);
}

void Make(Autoplayer& player, const QuestData_Scriptable& quest) {
    const ItemData_Scriptable& item = *quest.requiredItem;
    // Unique items go through MakeGear, which also knows the foundry; the rest can be planned as
    // ordinary goods.
    if (item.IsUnique()) return MakeGear(player, item);
    Obtain(player, {{item.itemName, quest.requiredAmount}});
}

void Upgrade(Autoplayer& player, const Building_Scriptable& building) {
    Goods price;
    for (const UpgradeResourceCost& cost : building.NextUpgrade()->requiredResources) {
        price[cost.resourceName] = cost.amount;
    }
    Obtain(player, price);
    // Qualified because the enumerator UpgradeBuilding, brought in by the using declaration above,
    // has the same name as the function.
    tide::UpgradeBuilding(player, building.name);
}

void SetOut(Autoplayer& player, CurrentScene place) {
    // The sea is reached through the same portal dialog as the island, by another button. It needs
    // a sound ship instead of packed gear.
    if (place == CurrentScene::SeaBattle) {
        MakeSeaworthy(player);
        OpenPortal(player, Portal::ToWorld);
        player.Tap("GoToSea");
        return AwaitArrival(player);
    }
    PackForTrip(player);
    place == CurrentScene::World ? TravelToIsland(player) : TravelToDungeon(player);
}

void WorkAtHome(Autoplayer& player, const QuestData_Scriptable& quest) {
    // Points are spent before the goal is looked at, so that a trip also starts with them in use.
    SpendPoints(player);
    if (PlaceOf(quest) != CurrentScene::Base) return SetOut(player, PlaceOf(quest));
    switch (quest.questType) {
        case CollectResource: return Collect(player, quest);
        case CraftItem: return Make(player, quest);
        case BuildStructure: return Build(player, *quest.requiredBuilding);
        case UpgradeBuilding: return Upgrade(player, *quest.requiredBuilding);
        case UnlockArea: return ClearArea(player, quest.gridIndexToUnlock);
        case KillEnemies: return void(ClearScene(player));
        case UITutorial: return player.Wait(0.5f);
        default: throw Stuck(fmt::format("nothing reports the goal of {}", quest.questID));
    }
}

void PlayTrip(Autoplayer& player, const QuestData_Scriptable& quest) {
    const CurrentScene place = Game().currentScene;
    // Arriving is the goal of a journey, so for that he must leave and come again.
    const bool stays = place == PlaceOf(quest) && quest.questType != ChangeScene;
    if (place == CurrentScene::SeaBattle) {
        const auto* ship = FindFirst<ShipController>();
        // A lost ship, a lost battle or a scene that is not the goal all end in sailing home.
        // After a victory he waits instead, as the reward panel is left for TidyUp to claim.
        if (stays && ship && ship->isAlive && FightSeaBattle(player)) return player.Wait(5);
        return SailHome(player);
    }
    // The way home starts only when the enemies around him are beaten. If that fails, the move
    // ends and the next one judges the new situation, which may be a defeat.
    if (!stays) return FendOff(player) ? GoHome(player) : void();
    RallySquad(player);
    place == CurrentScene::World ? ClearIsland(player) : FightThroughDungeon(player);
}

void DefendHome(Autoplayer& player) {
    RallySquad(player);
    // Drops are collected only after peace has returned; when the fight fails there is nothing
    // more to do in this move.
    if (!FightUntil(player, "peace at home", [] { return !IsThreatened(); })) return;
    player.Wait(1);
    CollectDrops(player, 8);
}

/// Makes one move, which is dropped when the situation changes under it.
void Advance(Autoplayer& player, const QuestData_Scriptable& quest, const Autoplayer::Condition& isOver) {
    if (Game().tutorialUiGO->IsActive()) return void(FollowFinger(player));
    // Threat and scene are noted before the move, so that the condition below can tell a change
    // from what was already so. An attack interrupts work at home, but not a defence that is
    // already under way.
    const bool defends = IsThreatened();
    const CurrentScene place = Game().currentScene;
    player.Attempt(
        [&] {
            // Bare-handed he could stand among raiders for ever, and what he wore may have been taken off.
            if (place != CurrentScene::SeaBattle) TakeUpTools(player);
            if (place != CurrentScene::Base) return PlayTrip(player, quest);
            defends ? DefendHome(player) : WorkAtHome(player, quest);
        },
        [&] {
            return isOver() || Game().currentScene != place || IsSomethingUp(player) || (!defends && IsThreatened());
        });
}

}  // namespace

const QuestData_Scriptable* CurrentQuest() {
    return Game().questManager->currentQuest;
}

void PlayQuest(Autoplayer& player, const std::function<bool()>& stop) {
    // There must be a current quest here, as its ID is read at once. The pointer is kept to notice
    // when the manager moves on to another quest.
    const QuestData_Scriptable* quest = CurrentQuest();
    const auto isOver = [&] { return CurrentQuest() != quest || (stop && stop()); };
    const auto play = [&] {
        TidyUp(player);
        // Tidying up may itself claim the reward and end the quest, so this is checked again
        // before a move is made for it.
        if (!isOver()) Advance(player, *quest, isOver);
    };
    player.KeepOn("the end of the quest " + quest->questID, isOver, play, kLongestQuest);
}

void PlayQuests(Autoplayer& player, const std::function<void(const QuestData_Scriptable&)>& beforeQuest) {
    // Tidying runs before each look at the current quest, since a quest may only appear once the
    // screen is clear. The run after the last quest also sees the closing scene through.
    for (TidyUp(player); CurrentQuest(); TidyUp(player)) {
        if (beforeQuest) beforeQuest(*CurrentQuest());
        // The callback may have changed the state, so the quest is looked up again.
        if (CurrentQuest()) PlayQuest(player);
    }
}

}  // namespace tide
