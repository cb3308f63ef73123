#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/scene/prefab.h"
#include "engine/ui/sprite.h"
#include "game/quests/data/quest_goal.h"
#include "game/quests/data/ui_tutorial_step.h"

namespace tide {

class Fields;
struct Building_Scriptable;
struct ItemData_Scriptable;

struct EnemySpawnData {
    Prefab enemyPrefab;  ///< Made by the content from `foe` and `strength`.
    int count = 1;
    std::string foe{};
    float strength = 1;

    void Describe(Fields& fields);
};

/// Enemies that are scattered around a mission point.
struct SpawnPointEnemies {
    std::string missionPointID;
    std::vector<EnemySpawnData> enemies;
    float spawnRadius = 6;
    float minSpacing = 1.5f;
    bool clampToNavMesh = true;

    void Describe(Fields& fields);
};

/// One link of the quest chain. Only the fields of its kind of goal are read.
struct QuestData_Scriptable {
    std::string questID;           ///< Saved, so renaming one strands the players who are at it.
    std::string questName;         ///< For the log and the analytics.
    std::string localizationKey;   ///< Of the title.
    std::string questDescription;  ///< The key of the line under the title, which tells how or where.
    Sprite questIcon;
    QuestCategory questCategory = QuestCategory::Chapter1;
    QuestGoalType questType = QuestGoalType::CollectResource;
    std::string missionPointID;

    std::string targetID;  ///< The goods or the kind of enemy that count; empty for any.
    ItemData_Scriptable* requiredItem = nullptr;
    int requiredAmount = 1;

    Building_Scriptable* requiredBuilding = nullptr;
    int requiredLevel = 1;
    int requiredCount = 1;

    bool spawnEnemies = false;
    std::vector<SpawnPointEnemies> spawnPointsData;

    bool useGridUnlocker = true;  ///< The quest arms its area itself.
    int gridIndexToUnlock = -1;

    SceneTarget sceneTarget = SceneTarget::EnemyIsland;
    bool autoStartTravel = true;
    bool requireCooldownCheck = true;
    std::string sceneName;  ///< For the reports that go by a scene's name.
    bool requireWin = true;
    int doneAtWorldLevel = 0;  ///< A player who has raided his way to this level is spared the trip; 0 for nobody.

    std::vector<UITutorialStep> uiSteps;

    int rewardExp = 0;
    ItemData_Scriptable* rewardItem = nullptr;  ///< Goes to the resource store, whatever its kind.
    int rewardItemCount = 0;
    std::vector<std::function<void()>> onCompleteEvents;

    std::string nextQuestID;
    QuestData_Scriptable* nextQuest = nullptr;

    void Describe(Fields& fields);
};

/// Every quest; the chain starts at the first. They point at each other, so the list does not change once linked.
struct QuestDatabase {
    std::vector<QuestData_Scriptable> allQuests;

    /// The game's quests, read on first use. When their file is faulty, that is logged and there are none.
    static QuestDatabase& Load();
    /// Reads the file as `Load` does, and keeps nothing of it.
    static Status Check();

    QuestData_Scriptable* Find(std::string_view questID);
    /// Joins freshly read quests into their chain, and fails on the first one that could never end.
    Status Link();
};

/// The player's place in the chain.
struct QuestSaveData {
    std::string currentQuestID;  ///< Empty once the chain is finished.
    int currentProgress = 0;
    bool finishedAll = false;
    /// Quests that may have paid already, before a damaged record was told from the rest of the save: they complete
    /// without paying again.
    std::vector<std::string> paidBefore{};

    void Describe(Fields& fields);
};

}  // namespace tide
