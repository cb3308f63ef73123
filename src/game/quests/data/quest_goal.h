#pragma once

namespace tide {

enum class QuestGoalType {
    CollectResource,
    KillEnemies,
    ReachLocation,
    InteractObject,
    UnlockArea,
    CraftItem,
    BuildStructure,
    UpgradeBuilding,
    ChangeScene,
    SceneCompleted,
    UITutorial,
};

enum class QuestCategory { Chapter1, Chapter2, Chapter3, SideQuest, Dungeon, Other };

/// Where a trip leads. `World` is another word for an enemy island.
enum class SceneTarget { EnemyIsland, Dungeon, SeaBattle, World };

}  // namespace tide
