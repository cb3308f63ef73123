#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/prefab.h"
#include "game/quests/data/tutorial_data.h"
#include "game/quests/data/ui_tutorial_step.h"

namespace tide {

class FadeToBlackScript;
class GamePlayController;
class Graphic;
class MissionPanelCameraPeek;
class TutorialTasks;
class TutorialUiObjects;

/// The progress of the current task, which the player feeds as he collects and sells.
struct TaskCounters {
    ResourceType currentTaskResource = ResourceType::None;
    SellItem sellItem = SellItem::None;
    int taskCollected = 0;
};

/// Leads a new player through two chapters of tasks, and then hands over to the quests, whose interface lessons it
/// also runs. It lives for the whole run; what each task does is in `TutorialTasks`. The spotlight spares
/// what is below its object.
class TutorialScript : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    TutorialData tutorialSavedData = TutorialData::NewGame();
    TutorialDataContainer tutorialData;

    Ref<TutorialUiObjects> tutorialUi;
    Ref<MissionPanelCameraPeek> tutorialPeek;
    Ref<FadeToBlackScript> fadeToBlackScript;
    Ref<Object> arrow;      ///< The hand of the interface lessons.
    Ref<Object> tapShield;  ///< Swallows taps between two steps of a lesson.

    Prefab evilShip;
    std::vector<Prefab> enemyPrefabs;  ///< The captain, his raider, and "Spider".
    std::vector<Prefab> particles;

    // Each home island brings these anew.
    Ref<Object> island;  ///< Anything that lasts exactly as long as the island does.
    std::vector<TutorialTransforms> tutorialTransforms;
    std::vector<Ref<Object>> gridPositions;

    Event<> OnUITutorialCompleted;

    TutorialScript();
    ~TutorialScript() override;

    static TaskCounters& Counters();
    /// Counts goods that were handed in, if they are the kind that the task asks for.
    static void CheckCollected(float count, SellItem good);

    /// Null for an unknown name, and away from home.
    Object* GetTransform(std::string_view name) const;
    void RecordStartingResources(const std::vector<std::string>& names);
    bool HasGathered(const std::string& name, int required) const { return Gathered(name) >= required; }

    /// Hides the task panel on an enemy island, and shows it at home.
    void CheckTheSceneState();
    void FillHealth();
    /// One copy at each of `spawnPoints`.
    static std::vector<Ref<Object>> InstaniateEnemies(const Prefab& enemy, std::span<const Ref<Object>> spawnPoints);

    /// Walks the player through a quest's steps, and then raises `OnUITutorialCompleted`.
    RoutineHandle RunUITutorialQuest(std::string questName, std::vector<UITutorialStep> steps);

private:
    friend class TutorialTasks;

    void OnStart() override;
    Routine Begin();
    void RestartUnfinishedChapterOne();
    void CheckForUIobjects();
    int PassedTutorialPart() const;
    Routine CheckTheTutorial();
    bool IsHome() const;
    Routine PlayTask();
    Routine NextTutorialRoutine(int index);
    void GrantReward(const TutorialLevelData& task);
    void EndTutorialAndStartQuests();

    std::vector<Ref<Object>> GetTransformChilds(std::string_view name) const;
    Object* GetObject(std::string_view name) const;
    Prefab GetParticle(std::string_view name) const;
    Prefab GetEnemy(std::string_view name) const;
    int Gathered(const std::string& name) const;

    void ShowHud(bool shown);
    void SetData(int index, std::string_view key);
    void SetData(int index, int maximum, std::string_view key);
    void ShowTaskText(std::string_view key);
    void SetCounterShown(bool shown);
    void ShowCollectedResource(int required, const std::string& name);
    void ShowCollected(int index, const std::string& name);
    void ShowCollected(int count, int maximum);
    void SetArrowsPosition(Object* target, const Sprite& icon, Vec3 worldOffset = kUp * 2.0f, Vec2 screenOffset = {});
    void StopPointing();

    void SetDialogText(const Prefab& line, std::string_view key);
    void ClearDialogPanel();
    Routine CheckForTutorialParts();
    Routine Prompt(Ref<Object> hint);
    Routine TouchTheScreen();
    Routine MoveHint();
    void PlayerInactive();
    void PlayerActive();

    Routine HoldTaps(float realSeconds);
    Routine FadeToBlack(Ref<Graphic> graphic);
    Routine HoldSpotlight(Ref<Object> target);
    void FadeToOrigin();

    Routine RunSteps(std::string questName, std::vector<UITutorialStep> steps);
    Routine RunClickStep(UITutorialStep step);

    std::unique_ptr<TutorialTasks> tasks_;
    std::map<std::string, int> startingResourceCounts;  ///< What was held as the gather goal began.
    bool completing_ = false;                           ///< The goal is met, so nothing may start the task over.
    RoutineHandle spotlight_, chapterTitle_;
};

}  // namespace tide
