/*
 * Sets up the quests on a child of the game controller and decides what happens when certain ones
 * are completed. `AddStory` creates the registry and the manager, connects them and fills the
 * enemies' prefabs into the quest data. Then crafting, prizes and scenes are each expressed as
 * listeners on the manager's object, made by `After`, with the caller filling in the field that
 * the action uses. Those steps read the manager's controller and database, so they must come last.
 */
#include "content/prefabs/story/story.h"

#include "content/prefabs/combat/enemies.h"
#include "content/prefabs/story/mission_places.h"
#include "content/prefabs/story/story_teller.h"
#include "content/windows/quests/quest_panel.h"
#include "engine/core/log.h"
#include "engine/storage/enum_names.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/quests/chain/quest_complete_listener.h"
#include "game/quests/chain/quest_manager.h"
#include "game/quests/chain/quest_ui.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/guidance/mission_points.h"

namespace tide {
namespace {

using enum QuestCompleteListener::CompleteAction;

void DressEnemies(QuestData_Scriptable& quest) {
    for (SpawnPointEnemies& point : quest.spawnPointsData) {
        for (EnemySpawnData& entry : point.enemies) {
            if (const std::optional<Foe> foe = EnumFromName<Foe>(entry.foe)) {
                entry.enemyPrefab = EnemyPrefab(*foe, {.strength = entry.strength});
            } else {
                // The entry keeps its place without a new prefab, and the remaining ones are still
                // dressed.
                Log::Error("quests.json: \"{}\": there is no foe \"{}\"", quest.questID, entry.foe);
            }
        }
    }
}

QuestCompleteListener& After(QuestManager& quests, const std::string& questID,
                             QuestCompleteListener::CompleteAction action) {
    // An unknown ID is only reported; the listener is added all the same, so the returned
    // reference is always valid.
    if (!quests.questDatabase->Find(questID)) Log::Error("quests.json: there is no quest \"{}\"", questID);
    QuestCompleteListener& listener = quests.object().Add<QuestCompleteListener>();
    listener.questIDFilter = questID;
    listener.action = action;
    return listener;
}

/// What a quest asks to be made is put to use at once, and the windows in which it was made are closed.
void AddCraftingActions(QuestManager& quests) {
    GamePlayController& game = *quests.gamePlayController;
    std::vector<Ref<Object>> harborWindows;
    for (const char* name : {"CannonRecipe", "Foundry", "CannonFitting", "Harbor"}) {
        // The windows are looked up once, by name, so they must already exist under the controller
        // when the story is added.
        harborWindows.emplace_back(game.object().FindChild(name));
    }
    After(quests, "foundry", CloseWindows).windowsToClose = harborWindows;

    for (const QuestData_Scriptable& quest : quests.questDatabase->allQuests) {
        if (quest.questType != QuestGoalType::CraftItem) continue;
        // A quest to craft something must name its item, as it is used without a check for null.
        const ItemData_Scriptable* item = quest.requiredItem;
        if (item->craftItemType == CraftItemType::Cannon) {
            // A listener has one action, so equipping and closing take one each. A quest for a
            // cannon or a unique item gets two listeners, and one for ordinary goods only closes
            // the crafting panel.
            After(quests, quest.questID, EquipCannonToShip).cannonToEquip = item;
            After(quests, quest.questID, CloseWindows).windowsToClose = harborWindows;
            continue;
        }
        if (item->IsUnique()) After(quests, quest.questID, EquipItemFromInventory).itemToEquip = item;
        After(quests, quest.questID, CloseWindows).windowsToClose = {game.craftingPanel};
    }
}

void AddPrizes(QuestManager& quests) {
    // The name must be in the item data, since the result is used at once.
    const auto scrollOf = [](std::string_view item) { return AllItemsData::Load().GetItemByName(item)->scroll; };
    After(quests, "apples", UnlockScroll).scrollsToUnlock = {scrollOf("ApplePie")};
    After(quests, "boss", UnlockScroll).scrollsToUnlock = {scrollOf("HeavyCannon")};

    // The ID must be one that `DressShips` has a model for.
    After(quests, "wreck", AddShipToPlayer).shipIDToAdd = "gull";
    After(quests, "last_raid", AddShipToPlayer).shipIDToAdd = "petrel";
    After(quests, "black_tide", AddShipToPlayer).shipIDToAdd = "albatross";
}

void AddScenes(QuestManager& quests) {
    using enum Voice;
    const StoryBeat beats[] = {
        {"hammer", {Raider, Castaway}},
        {"plank_armor", {Castaway}, "chapter.3"},
        {"first_raid", {Captain, Castaway}},
        {"call_squad", {Raider}},
        {"iron_armor", {Castaway}},
        {"boss", {Castaway}},
        {"second_raid", {Captain, Castaway}, "chapter.4"},
        {"wreck", {Castaway}},
        {"last_raid", {Raider, Castaway}},
        {"heavy_cannon", {Captain, Castaway}},
        {"black_tide", {Captain, Raider, Castaway}, "story.end"},
    };
    StoryTeller& teller = quests.object().Add<StoryTeller>();
    teller.game = quests.gamePlayController;
    for (const StoryBeat& beat : beats) {
        // The beat is captured by value, because the array ends with this function while the
        // listener stays. The teller is a component on the same object as the listeners, so a
        // reference to it is enough.
        After(quests, beat.afterQuest, InvokeTessalyEvent).onCompleted.Subscribe(&teller, [&teller, beat] {
            teller.Tell(beat);
        });
    }
}

}  // namespace

void AddStory(GamePlayController& game) {
    Object& root = game.object().AddChild("Quests");
    // First, so that it has found a new scene's points by the time the quests ask for them.
    MissionPointsRegistry& registry = root.Add<MissionPointsRegistry>();
    ListMissionPoints(registry);

    QuestManager& quests = root.Add<QuestManager>();
    game.questManager = quests;
    // Set before the panel and the listeners are made, since they are given only the manager and
    // reach the rest through it.
    quests.gamePlayController = game;
    quests.missionPointsRegistry = registry;
    quests.questDatabase = &QuestDatabase::Load();
    // The prefabs are written into the loaded database itself, so this has to be done before a
    // quest spawns its enemies.
    for (QuestData_Scriptable& quest : quests.questDatabase->allQuests) DressEnemies(quest);
    quests.questUI = AddQuestPanel(quests);

    AddCraftingActions(quests);
    AddPrizes(quests);
    AddScenes(quests);
}

}  // namespace tide
