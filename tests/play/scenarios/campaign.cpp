#include <fmt/core.h>

#include "engine/scene/find.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/game_data.h"
#include "game/core/save/save_system.h"
#include "game/player/progression/experience_controller.h"
#include "game/quests/data/quest_data.h"
#include "game/sea/data/fleet.h"
#include "game/sea/ships/ship_controller.h"
#include "tests/play/game.h"
#include "tests/play/scenario.h"
#include "tests/play/skills/fighting.h"
#include "tests/play/skills/gathering.h"
#include "tests/play/skills/items.h"
#include "tests/play/skills/questing.h"
#include "tests/play/skills/sailing.h"
#include "tests/play/skills/tidying.h"
#include "tests/play/skills/tutorial.h"
#include "tests/support/prepared_save.h"

namespace tide {
namespace {

/// The little that the tutorial is sure to leave a player with.
void LaunchAfterTheTutorial(Autoplayer& player) {
    PreparedSave{.worn = {"StoneAxe", "StonePickaxe"},
                 .level = 3,
                 .waves = true,
                 .openAreas = {0, 1, 2, 3, 4},
                 .built = {"WorkBench"},
                 .quest = "sawmill"}
        .Write();
    player.Launch();
}

void Announce(Autoplayer& player, const QuestData_Scriptable& quest) {
    const int level = Game().experienceController->experienceData.currentLevel;
    fmt::print("{:5.1f} min  level {:2}  {}\n", player.SecondsPlayed() / 60, level, quest.questID);
    player.Shot(quest.questID);
}

void ExpectTheEnd(Autoplayer& player) {
    player.Wait(1);
    player.Shot("the_end");
    SailHome(player);

    QuestSaveData saved;
    player.Expect(SaveSystem::Load(save_files::kQuest, saved) && saved.finishedAll, "the chain is saved as finished");
    player.Expect(Game().playerShipsData->KnownShips().size() == 3, "a fleet of three");
}

void ThrowEverythingAway(Autoplayer& player) {
    for (const ItemData_Scriptable& item : Game().allItemsData->item) {
        const std::string& name = item.itemName;
        if (item.IsUnique()) {
            while (item.canBeDeleted && CountOfGear(name) > 0) Delete(player, name);
        } else if (Owned(name) > 0 && item.craftItemType == CraftItemType::Resource) {
            Drop(player, name, Owned(name));
        }
    }
}

/// Goes where the quest's fight is, and does his best to lose it.
void Lose(Autoplayer& player, const QuestData_Scriptable& quest) {
    PlayQuest(player, [&] { return quest.spawnEnemies || Game().currentScene != CurrentScene::Base; });
    TidyUp(player);
    if (Game().currentScene == CurrentScene::SeaBattle) {
        const ShipController& ship = *FindFirst<ShipController>();
        return player.WaitUntil(
            "one side to sink", [&] { return !ship.isAlive || !CurrentQuest(); }, 600);
    }
    // His squad may win the fight for him, and the quest's reward then stands in the way.
    player.Attempt([&] { DieFighting(player); }, [&] { return CurrentQuest() != &quest; });
}

}  // namespace

SCENARIO(campaign) {
    player.Launch();
    PlayTutorial(player);
    PlayQuests(player, [&](const QuestData_Scriptable& quest) { Announce(player, quest); });
    ExpectTheEnd(player);
}

// Neither waste nor defeat may leave a player unable to finish.
SCENARIO(setbacks) {
    // What the game logs of a hero who has deleted what he was wearing.
    player.AllowError("NOWEAPON");
    player.AllowError("ARMOR BASE ITEM IS NULL");
    LaunchAfterTheTutorial(player);
    PlayQuests(player, [&](const QuestData_Scriptable& quest) {
        Announce(player, quest);
        const QuestGoalType goal = quest.questType;
        if (Game().currentScene == CurrentScene::Base && goal != QuestGoalType::UITutorial) {
            player.Attempt([&] { ThrowEverythingAway(player); }, [&] { return IsSomethingUp(player); });
        }
        if (goal == QuestGoalType::KillEnemies || goal == QuestGoalType::SceneCompleted) Lose(player, quest);
    });
    ExpectTheEnd(player);
}

}  // namespace tide
