#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "game/quests/data/quest_goal.h"

namespace tide {

class GamePlayController;
class GridUnlocker;
class MissionPointsRegistry;
class QuestUI;
struct Building_Scriptable;
struct QuestData_Scriptable;
struct QuestDatabase;
struct Scene;

/// Leads the player along the quest chain: it prepares the world for the one active quest, counts what the rest of
/// the game reports toward its goal, pays its reward and starts the next. It outlives every scene.
class QuestManager : public Component {
public:
    QuestDatabase* questDatabase = nullptr;
    const QuestData_Scriptable* currentQuest = nullptr;
    int currentProgress = 0;
    Ref<GamePlayController> gamePlayController;
    Ref<MissionPointsRegistry> missionPointsRegistry;
    Ref<QuestUI> questUI;

    Event<const QuestData_Scriptable&, int, int> OnQuestProgress;  ///< With the progress and the amount required.
    Event<const QuestData_Scriptable&> OnQuestCompleted;
    static Event<const QuestData_Scriptable&>& OnQuestCompletedStatic();
    static Event<SceneTarget, bool>& OnSceneRunCompleted();

    void StartFirstQuest();
    void StartQuest(const QuestData_Scriptable& quest);

    void UpdateProgress(QuestGoalType eventType, std::string_view pickedID, int amount);
    /// Completes a craft quest whose item is owned, however it was come by.
    void CheckInventoryForQuest();
    static void ReportSceneRunCompleted(SceneTarget target, bool success);

    void MarkSceneRun(const std::string& sceneName);
    void MarkSceneCompleted(const std::string& sceneName, bool success);
    bool WasSceneRun(const std::string& sceneName) const { return scenesRun_.contains(sceneName); }
    bool WasSceneCompleted(const std::string& sceneName) const { return scenesCompleted_.contains(sceneName); }

    /// Null for a point that is not in the loaded scene.
    Object* GetMissionPointTransform(std::string_view pointID) const;
    Object* GetCurrentMissionTarget() const;
    /// Whether he can be shown something now: no window, loading, camera move or wave has him.
    bool IsPlayerFree() const;

    /// Puts every enemy of the quest exactly on its mission point.
    void SpawnQuestEnemies(const QuestData_Scriptable& quest) const;
    /// An enemy for whom no room is found gets the centre.
    static std::vector<Vec3> GenerateScatterPositions(Vec3 center, int total, float radius, float minSpacing,
                                                      bool clampToNavMesh);
    /// `result` is `desired` itself when the mesh is not that near.
    static bool TrySampleOnNavMesh(Vec3 desired, float maxDistance, Vec3& result);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    // The chain.
    void Resume();
    /// For a record that is damaged with nothing to recover it from.
    void ResumeLostChain();
    /// For a record that was read from the version before its latest write. True when the quest that it names had
    /// ended, and the next has been started in its place.
    bool ResumeAfterLostWrite();
    /// Whether the game shows the quest's end: true or false, or none when it cannot tell.
    std::optional<bool> ShowsDone(const QuestData_Scriptable& quest) const;
    void CompleteQuest();
    void GiveRewards(const QuestData_Scriptable& quest);
    Routine ShowReward(const QuestData_Scriptable* quest, RoutineHandle earlier);
    void SaveProgress() const;
    void ShowProgress(int progress, int max) const;
    bool IsGoal(QuestGoalType type) const;

    // Reports.
    void AddProgress(int amount, int required);
    int OwnedCount() const;
    Routine WatchInventory();
    void OnEnemyKilled(const std::string& enemyID, const std::string& instanceID);
    void OnBuildingBuilt(Building_Scriptable& building, int level);
    void OnGridProgress(int gridIndex, int cleaned, int max);
    void OnGridCleaned(int gridIndex);
    void OnSceneLoaded(const Scene& scene);
    void OnSceneRunEnded(SceneTarget target, bool success);
    void ListenToGrid(GridUnlocker* unlocker);
    void HandleUITutorialCompleted();

    // What a quest does to the world.
    void TryActivateQuestObjects();
    void ValidateCurrentQuestState();
    bool CompleteIfAlreadyMet();
    void PrepareScene();
    void PrepareActivity();
    void ActivateGridForQuest(int index);
    void ActivateBuilding(Building_Scriptable& building) const;
    void SpawnQuestEnemiesWithScatter(const QuestData_Scriptable& quest) const;
    Routine SetOutWhenFree(const QuestData_Scriptable* quest);
    void HandleSceneTravelQuest(const QuestData_Scriptable& quest);
    void TryStartUITutorialForCurrentQuest();
    Routine RunUITutorial();
    void TryShowArrowForCurrentQuest() const;
    Routine AutoPeekAtCurrentMissionTarget(float holdSeconds);

    std::vector<std::string> paidBefore_;  ///< As saved.
    std::set<std::string> scenesRun_;
    std::set<std::string> scenesCompleted_;
    Ref<GridUnlocker> currentGridUnlocker_;
    std::string uiTutorialQuestId_;  ///< Of the quest whose steps are being run.
    RoutineHandle uiTutorialCR_;
    RoutineHandle reward_;
    RoutineHandle awaitedPeek_;
};

}  // namespace tide
