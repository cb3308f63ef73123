/*
 * Reads the quest file, turns the names of items and buildings in it into pointers, derives the
 * fields that the file does not give, and joins the quests into a chain. Load and Check both go
 * through Read, so they apply the same tests. A single faulty quest makes the whole file count as
 * faulty.
 */
#include "game/quests/data/quest_data.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/storage/record.h"
#include "game/core/data/all_items_data.h"
#include "game/economy/data/building_data.h"

namespace tide {
namespace {

constexpr std::string_view kQuestsFile = "quests.json";
constexpr Limits kAmount{0, 1e6};

// Linking comes after the whole list is loaded, because a quest may name one that stands later in
// the file and the pointers need the list at its final place.
Status Read(QuestDatabase& database) {
    DataLinks links;
    links.Add<ItemData_Scriptable>([](std::string_view name) { return AllItemsData::Load().GetItemByName(name); });
    links.Add<Building_Scriptable>([](std::string_view name) {
        auto& buildings = BuildingsDataContainer_Scriptable::Load().buildingsData;
        const auto found = std::ranges::find(buildings, name, &Building_Scriptable::name);
        // The pointer leads into the container's own list, so it holds only as long as that list
        // is not resized.
        return found == buildings.end() ? nullptr : &*found;
    });
    const Status status = LoadData(kQuestsFile, database.allQuests, links);
    return status ? database.Link() : status;
}

struct LoadedQuests {
    LoadedQuests() {
        if (const Status status = Read(database); !status) {
            Log::Error("{}", status.Error());
            // Link may have stopped halfway, with some quests joined and others not, so none are
            // kept.
            database.allQuests.clear();
        }
    }

    QuestDatabase database;
};

/// What the quest's goal lacks; empty when it is whole.
std::string_view Lack(const QuestData_Scriptable& quest) {
    // The words returned end the message that Link builds: a CraftItem quest without an item
    // reports "its goal needs an item". Kinds that are not listed pass unchecked. Area 0 is valid;
    // the default of -1 means none was given.
    switch (quest.questType) {
        case QuestGoalType::CraftItem: return quest.requiredItem ? "" : "an item";
        case QuestGoalType::BuildStructure:
        case QuestGoalType::UpgradeBuilding: return quest.requiredBuilding ? "" : "a building";
        case QuestGoalType::UnlockArea: return quest.gridIndexToUnlock >= 0 ? "" : "an area";
        case QuestGoalType::UITutorial: return quest.uiSteps.empty() ? "steps" : "";
        default: return "";
    }
}

int CountSpawns(const QuestData_Scriptable& quest) {
    int total = 0;
    for (const SpawnPointEnemies& point : quest.spawnPointsData) {
        // A negative count adds nothing instead of lowering the total: entries of 3, -1 and 2 give
        // 5.
        for (const EnemySpawnData& entry : point.enemies) total += std::max(0, entry.count);
    }
    return total;
}

}  // namespace

void EnemySpawnData::Describe(Fields& fields) {
    fields("foe", foe);
    fields("count", count);
    fields("strength", strength, {.min = 0.1});
}

void SpawnPointEnemies::Describe(Fields& fields) {
    fields("point", missionPointID);
    fields("enemies", enemies);
    fields("radius", spawnRadius);
    fields("spacing", minSpacing);
    fields("clampToNavMesh", clampToNavMesh);
}

// Serves reading and writing alike. The icon passes through as its sprite's name.
void QuestData_Scriptable::Describe(Fields& fields) {
    std::string icon = questIcon.Name();
    fields("id", questID);
    fields("next", nextQuestID);
    fields("icon", icon);
    fields("category", questCategory);
    fields("goal", questType);
    fields("point", missionPointID);
    fields("target", targetID);
    fields("item", requiredItem);
    fields("amount", requiredAmount, kAmount);
    fields("building", requiredBuilding);
    fields("level", requiredLevel, kAmount);
    fields("count", requiredCount, kAmount);
    fields("spawns", spawnPointsData);
    fields("opensArea", useGridUnlocker);
    fields("area", gridIndexToUnlock);
    fields("scene", sceneTarget);
    fields("travels", autoStartTravel);
    fields("cooldown", requireCooldownCheck);
    fields("sceneName", sceneName);
    fields("requireWin", requireWin);
    fields("doneAtWorldLevel", doneAtWorldLevel, kAmount);
    fields("steps", uiSteps);
    fields("rewardExp", rewardExp, kAmount);
    fields("rewardItem", rewardItem);
    fields("rewardCount", rewardItemCount, kAmount);
    // What follows is derived from the fields just read, so it has no place in a write.
    if (!fields.IsReading()) return;

    // An id of "wood" gives the title key "quest.wood" and the hint key "quest.wood.hint".
    questName = questID;
    localizationKey = "quest." + questID;
    questDescription = localizationKey + ".hint";
    // Without an icon of its own, a quest shows that of its required item, if it has one.
    questIcon = icon.empty() && requiredItem ? requiredItem->itemSprite : Sprite(icon);
    spawnEnemies = !spawnPointsData.empty();
    // A kill quest with its own enemies asks for exactly as many as it spawns, whatever amount the
    // file gives: spawns of 3 and 2 make it 5.
    if (spawnEnemies && questType == QuestGoalType::KillEnemies) requiredAmount = CountSpawns(*this);
}

Status QuestDatabase::Check() {
    QuestDatabase scratch;
    return Read(scratch);
}

QuestDatabase& QuestDatabase::Load() {
    return Static<LoadedQuests>().database;
}

// Returns the first match, on which the duplicate test in Link relies.
QuestData_Scriptable* QuestDatabase::Find(std::string_view questID) {
    const auto found = std::ranges::find(allQuests, questID, &QuestData_Scriptable::questID);
    return found == allQuests.end() ? nullptr : &*found;
}

// Stops at the first fault, when earlier quests are already joined, so a caller must discard the
// list on failure.
Status QuestDatabase::Link() {
    for (QuestData_Scriptable& quest : allQuests) {
        const auto faulty = [&quest](std::string_view fault) {
            return Failure{fmt::format("{}: \"{}\": {}", kQuestsFile, quest.questID, fault)};
        };
        // Of two quests with the same id, Find returns the first, so the second does not find
        // itself and is reported.
        if (quest.questID.empty() || Find(quest.questID) != &quest) return faulty("its id is empty or already taken");
        if (!Lack(quest).empty()) return faulty(fmt::format("its goal needs {}", Lack(quest)));
        // No next id marks the end of a chain, and nextQuest stays null.
        if (quest.nextQuestID.empty()) continue;
        quest.nextQuest = Find(quest.nextQuestID);
        if (!quest.nextQuest) return faulty(fmt::format("there is no quest \"{}\"", quest.nextQuestID));
    }
    return {};
}

void QuestSaveData::Describe(Fields& fields) {
    fields("currentQuestID", currentQuestID);
    // Shares its range with the required amounts, so a saved count can reach any goal the file may
    // set.
    fields("currentProgress", currentProgress, kAmount);
    fields("finishedAll", finishedAll);
    fields("paidBefore", paidBefore);
}

}  // namespace tide
