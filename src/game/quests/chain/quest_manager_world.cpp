// Preparing the world for a quest, when it starts, when it is resumed, and after each scene load.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "engine/storage/enum_names.h"
#include "engine/ui/slider.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/core/travel/scenes_timer_script.h"
#include "game/economy/buildings/buildings_manager.h"
#include "game/economy/data/building_data.h"
#include "game/economy/grid/grid_unlocker.h"
#include "game/quests/chain/quest_complete_listener.h"
#include "game/quests/chain/quest_manager.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/tutorial/tutorial_script.h"

namespace tide {
namespace {

using enum QuestGoalType;

/// Null away from home, and for an area that the island does not have.
const GridData* FindArea(int index) {
    const auto* unlocker = FindFirst<GridUnlocker>();
    if (!unlocker || index < 0 || index >= std::ssize(unlocker->gridsCollection.grids)) return nullptr;
    return &unlocker->gridsCollection.grids[index];
}

}  // namespace

/// The chain is walked from its start: every quest before the last that the game shows done is done, and none from the
/// first that it shows undone. Those between may have paid already, and are played again without paying.
void QuestManager::ResumeLostChain() {
    std::vector<const QuestData_Scriptable*> chain;
    for (const QuestData_Scriptable* quest = questDatabase->allQuests.empty() ? nullptr : &questDatabase->allQuests[0];
         quest && std::ranges::count(chain, quest) == 0; quest = quest->nextQuest) {
        chain.push_back(quest);
    }
    size_t resumed = 0;
    for (size_t index = 0; index < chain.size(); ++index) {
        if (ShowsDone(*chain[index]) == true) resumed = index + 1;
    }
    paidBefore_.clear();
    for (size_t index = resumed; index < chain.size() && ShowsDone(*chain[index]) != false; ++index) {
        paidBefore_.push_back(chain[index]->questID);
    }
    Log::Warning("[QuestManager] questData.json was lost; the chain goes on at «{}».",
                 resumed < chain.size() ? chain[resumed]->questID : "");
    if (resumed < chain.size()) return StartQuest(*chain[resumed]);
    currentQuest = nullptr;
    currentProgress = 0;
    SaveProgress();
    ShowProgress(0, 0);
}

/// The write that was lost may have ended the quest and paid for it, then started the next. A counted goal tells by its
/// count; any other by what the game shows, and when it shows nothing, the quest is played again without paying.
bool QuestManager::ResumeAfterLostWrite() {
    const QuestData_Scriptable& quest = *currentQuest;
    std::optional<bool> ended = ShowsDone(quest);
    switch (quest.questType) {
        case CollectResource:
        case KillEnemies:
        case ReachLocation:
        case InteractObject: ended = currentProgress >= quest.requiredAmount; break;
        case BuildStructure: ended = currentProgress >= quest.requiredCount; break;
        default: break;
    }
    if (ended == false) return false;
    if (!ended) {
        paidBefore_.push_back(quest.questID);
        SaveProgress();
        return false;
    }
    Log::Warning("[QuestManager] «{}» had ended before questData.json was lost; the chain goes on after it.",
                 quest.questID);
    if (quest.nextQuest) {
        StartQuest(*quest.nextQuest);
        return true;
    }
    currentQuest = nullptr;
    currentProgress = 0;
    SaveProgress();
    ShowProgress(0, 0);
    return true;
}

std::optional<bool> QuestManager::ShowsDone(const QuestData_Scriptable& quest) const {
    const Building_Scriptable* building = quest.requiredBuilding;
    switch (quest.questType) {
        case BuildStructure:
            if (building) return building->buildingUnlocked;
            break;
        case UpgradeBuilding:
            if (building) return building->buildingLevel >= quest.requiredLevel;
            break;
        case UnlockArea:
            if (const GridData* area = quest.useGridUnlocker ? FindArea(quest.gridIndexToUnlock) : nullptr) {
                return area->gridUnlocked;
            }
            break;
        default: break;
    }
    for (const QuestCompleteListener* listener : object().GetAllInChildren<QuestCompleteListener>(Among::All)) {
        if (listener->questIDFilter != quest.questID) continue;
        if (const std::optional<bool> done = listener->HasDone()) return done;
    }
    return std::nullopt;
}

void QuestManager::TryActivateQuestObjects() {
    Log::Info("Current quest type is {} Current quest building scriptable is {}", EnumName(currentQuest->questType),
              currentQuest->questName);
    if (CompleteIfAlreadyMet()) return;
    PrepareScene();
    PrepareActivity();
    TryShowArrowForCurrentQuest();
}

void QuestManager::ValidateCurrentQuestState() {
    Log::Info("🔄 Проверяем активный квест: {}", currentQuest->questName);
    if (CompleteIfAlreadyMet()) return;
    PrepareScene();
    TryShowArrowForCurrentQuest();
}

/// What the player did before he was asked to is never reported again.
bool QuestManager::CompleteIfAlreadyMet() {
    const QuestData_Scriptable& quest = *currentQuest;
    const Building_Scriptable* building = quest.requiredBuilding;
    bool met = false;
    switch (quest.questType) {
        case CollectResource:
        case KillEnemies: met = currentProgress >= quest.requiredAmount; break;
        case BuildStructure:
            // One that stands is one build, whose report came before the quest or was counted already.
            if (building && building->buildingUnlocked && currentProgress < 1) {
                currentProgress = 1;
                SaveProgress();
            }
            met = building && currentProgress >= quest.requiredCount;
            if (met) Log::Info("✅ Здание {} уже построено — завершаем квест.", building->buildingName);
            break;
        case UpgradeBuilding: met = building && building->buildingLevel >= quest.requiredLevel; break;
        case UnlockArea: {
            // An area that the quest does not arm itself is another's to report.
            const GridData* area = quest.useGridUnlocker ? FindArea(quest.gridIndexToUnlock) : nullptr;
            met = area && area->gridUnlocked;
            break;
        }
        case ChangeScene:
        case SceneCompleted:
            met =
                quest.doneAtWorldLevel > 0 && gamePlayController->gameData->currentWorldLevel >= quest.doneAtWorldLevel;
            break;
        case CraftItem: CheckInventoryForQuest(); return currentQuest != &quest;
        default: break;
    }
    if (met) CompleteQuest();
    return met;
}

/// All this is lost with the scene, so it is done again in each.
void QuestManager::PrepareScene() {
    const QuestData_Scriptable& quest = *currentQuest;
    if (IsGoal(UnlockArea) && quest.useGridUnlocker) ActivateGridForQuest(quest.gridIndexToUnlock);
    if (IsGoal(BuildStructure) && quest.requiredBuilding) ActivateBuilding(*quest.requiredBuilding);
    if (IsGoal(KillEnemies) && quest.spawnEnemies) SpawnQuestEnemiesWithScatter(quest);
}

void QuestManager::PrepareActivity() {
    if (IsGoal(ChangeScene) && currentQuest->autoStartTravel) Start(SetOutWhenFree(currentQuest));
    if (IsGoal(CraftItem) && currentQuest->requiredItem) Start(WatchInventory());
    if (IsGoal(UITutorial)) TryStartUITutorialForCurrentQuest();
}

void QuestManager::ActivateGridForQuest(int index) {
    const GridData* area = FindArea(index);
    if (!area) return;
    GridUnlocker& unlocker = *FindFirst<GridUnlocker>();
    unlocker.ActivateGrid(index);
    unlocker.CheckAllGrids();
    ShowProgress(0, static_cast<int>(area->gridHealthSlider->Max()));
    Log::Info("✅ Активирован grid #{} для очистки зоны", index);
}

void QuestManager::ActivateBuilding(Building_Scriptable& building) const {
    auto* buildings = FindFirst<BuildingsManager>();
    if (!buildings) return Log::Warning("⚠ BuildingsManager не найден в сцене!");
    if (!buildings->GetBuilding(building.buildingID)) return;
    building.buildingActive = true;
    buildings->SearchAndSetData();
    Log::Info("🏗 Активировано здание для постройки: {}", building.buildingName);
}

Routine QuestManager::SetOutWhenFree(const QuestData_Scriptable* quest) {
    co_await WaitUntil([this, quest] { return currentQuest != quest || IsPlayerFree(); });
    if (currentQuest == quest) HandleSceneTravelQuest(*quest);
}

void QuestManager::HandleSceneTravelQuest(const QuestData_Scriptable& quest) {
    ScenesController* scenes = gamePlayController->scenesController;
    if (!scenes || !scenes->loadingScreen) {
        return Log::Warning("[QuestManager] LoadingScreen или GPC не назначены, не могу сменить сцену.");
    }
    if (quest.sceneTarget == SceneTarget::SeaBattle) return;

    const bool toDungeon = quest.sceneTarget == SceneTarget::Dungeon;
    if (ScenesTimerScript* timer = gamePlayController->scenesTimerScript; timer && quest.requireCooldownCheck) {
        timer->Start(toDungeon ? timer->CheckTimerForDungeon() : timer->CheckTimerForIsland());
    } else if (toDungeon) {
        scenes->GoToDungeon();
    } else {
        scenes->GoToWorld();
    }
}

void QuestManager::TryStartUITutorialForCurrentQuest() {
    TutorialScript* tutorial = gamePlayController->tutorialScript;
    if (!tutorial) return;
    Log::Info("[Quest Manager] ui tutorial started");
    if (uiTutorialQuestId_ == currentQuest->questID) return;
    uiTutorialQuestId_ = currentQuest->questID;
    tutorial->OnUITutorialCompleted.Unsubscribe(this);
    tutorial->OnUITutorialCompleted.Subscribe(this, &QuestManager::HandleUITutorialCompleted);
    uiTutorialCR_.Stop();
    uiTutorialCR_ = Start(RunUITutorial());
}

/// A spotlight on a button behind a popup could never be answered, so the steps wait for a clear view.
Routine QuestManager::RunUITutorial() {
    co_await NextFrame();
    co_await WaitUntil([this] { return IsPlayerFree(); });
    if (IsGoal(UITutorial))
        gamePlayController->tutorialScript->RunUITutorialQuest(currentQuest->questName, currentQuest->uiSteps);
}

void QuestManager::HandleUITutorialCompleted() {
    gamePlayController->tutorialScript->OnUITutorialCompleted.Unsubscribe(this);
    uiTutorialQuestId_.clear();
    if (currentQuest) CompleteQuest();
}

}  // namespace tide
