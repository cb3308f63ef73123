// The chain itself: resuming, starting and completing quests.

#include "game/quests/chain/quest_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/analytics.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/item_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/save/save_controller.h"
#include "game/core/save/save_system.h"
#include "game/economy/data/building_data.h"
#include "game/economy/grid/grid_unlocker.h"
#include "game/player/progression/experience_controller.h"
#include "game/quests/chain/quest_events.h"
#include "game/quests/chain/quest_ui.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/tutorial/tutorial_script.h"

namespace tide {
namespace {

constexpr float kPeekHoldSeconds = 1;

// Kept in a static holder and not in a manager, so that listeners can subscribe without having a
// `QuestManager` at hand.
struct ChainEvents {
    Event<const QuestData_Scriptable&> questCompleted;
    Event<SceneTarget, bool> sceneRunCompleted;
};

}  // namespace

Event<const QuestData_Scriptable&>& QuestManager::OnQuestCompletedStatic() {
    return Static<ChainEvents>().questCompleted;
}

Event<SceneTarget, bool>& QuestManager::OnSceneRunCompleted() {
    return Static<ChainEvents>().sceneRunCompleted;
}

// Each subscription made here is undone in `OnDisable`, so a new one has to be added to both.
void QuestManager::OnEnable() {
    Scenes::OnLoaded().Subscribe(this, &QuestManager::OnSceneLoaded);
    QuestEvents::OnEnemyKilled().Subscribe(this, &QuestManager::OnEnemyKilled);
    QuestEvents::OnBuildingBuilt().Subscribe(this, &QuestManager::OnBuildingBuilt);
    OnSceneRunCompleted().Subscribe(this, &QuestManager::OnSceneRunEnded);
    ListenToGrid(FindFirst<GridUnlocker>());
}

void QuestManager::OnDisable() {
    Scenes::OnLoaded().Unsubscribe(this);
    QuestEvents::OnEnemyKilled().Unsubscribe(this);
    QuestEvents::OnBuildingBuilt().Unsubscribe(this);
    OnSceneRunCompleted().Unsubscribe(this);
    ListenToGrid(nullptr);
}

void QuestManager::OnStart() {
    const TutorialScript* tutorial = gamePlayController->tutorialScript;
    // An active tutorial leaves the chain alone here: no save is loaded and no quest starts.
    if (!tutorial || !tutorial->tutorialSavedData.tutorialIsActive) Resume();
}

void QuestManager::Resume() {
    QuestSaveData saved;
    // Tells apart the two reasons for a failed load. Without a file this is a first run, and the
    // first quest starts; a file that was there but could not be loaded goes to `ResumeLostChain`
    // instead of being taken for a new game.
    const bool existed = FileExists(*SaveSystem::PathOf(save_files::kQuest));
    bool fromPrevious = false;
    if (!SaveSystem::LoadQuestData(saved, &fromPrevious)) {
        if (existed) return ResumeLostChain();
        Log::Info("ℹ questData.json не найден → первый запуск");
        return StartFirstQuest();
    }
    // Taken over before any quest can end or be saved, because `GiveRewards` consults this list
    // and `SaveProgress` writes it back.
    paidBefore_ = std::move(saved.paidBefore);
    Log::Info("📝 Загружен questData.json: currentQuestID='{}'", saved.currentQuestID);
    if (saved.currentQuestID.empty()) return Log::Info("✅ Все квесты завершены → ничего не запускаем");

    // An ID unknown to the database leaves no active quest: the UI is given a maximum of 0, no
    // quest objects are activated, and the save is not rewritten here.
    currentQuest = questDatabase->Find(saved.currentQuestID);
    currentProgress = saved.currentProgress;
    if (fromPrevious && currentQuest && ResumeAfterLostWrite()) return;
    ShowProgress(currentProgress, currentQuest ? currentQuest->requiredAmount : 0);
    if (currentQuest) TryActivateQuestObjects();
}

void QuestManager::StartFirstQuest() {
    if (questDatabase->allQuests.empty()) return Log::Warning("⚠ QuestDatabase пустой → нечего запускать");
    StartQuest(questDatabase->allQuests.front());
}

void QuestManager::StartQuest(const QuestData_Scriptable& quest) {
    currentQuest = &quest;
    currentProgress = 0;
    SaveProgress();
    Log::Info("✅ Старт квеста: {}", quest.questName);
    Log::Info("✅ Квест requiredAmount: {}", quest.requiredAmount);
    ShowProgress(0, quest.requiredAmount);
    Analytics::Progression(ProgressionStatus::Start, quest.questName);

    // Stopped before the check below, so that the previous quest's camera peek is gone even if
    // this quest ends at once.
    awaitedPeek_.Stop();
    // Returning matters here: by now the quest may have ended and its successor begun, and the
    // rest would prepare the scene a second time.
    if (CompleteIfAlreadyMet()) return;
    PrepareScene();
    PrepareActivity();
    TryShowArrowForCurrentQuest();
    awaitedPeek_ = Start(AutoPeekAtCurrentMissionTarget(kPeekHoldSeconds));
}

// Needs an active quest, as the pointer is dereferenced unchecked. Rewards come first, then the
// quest's own actions, then the listeners, and only after them the next quest.
void QuestManager::CompleteQuest() {
    // No quest is active while the rewards and actions run, so nothing that they report can end this one twice.
    const QuestData_Scriptable& quest = *std::exchange(currentQuest, nullptr);
    Log::Info("🏆 Завершён квест: {}", quest.questName);
    Analytics::Progression(ProgressionStatus::Complete, quest.questName);
    GiveRewards(quest);
    for (const auto& action : quest.onCompleteEvents) action();
    OnQuestCompleted.Raise(quest);
    OnQuestCompletedStatic().Raise(quest);
    if (quest.nextQuest) return StartQuest(*quest.nextQuest);

    Log::Info("🎉 Все квесты завершены");
    currentProgress = 0;
    // Without an active quest this stores an empty ID, which `Resume` reads as a finished chain.
    // When there is a next quest, `StartQuest` does the saving.
    SaveProgress();
    ShowProgress(0, 0);
    gamePlayController->FinishMission();
}

void QuestManager::GiveRewards(const QuestData_Scriptable& quest) {
    // The entry is used up by this one completion, and the save that follows in `CompleteQuest`
    // stores the shortened list. The same quest would pay again if it ended once more.
    if (std::erase(paidBefore_, quest.questID) > 0) {
        return Log::Info("[QuestManager] «{}» may have paid already, and pays nothing now.", quest.questID);
    }
    if (quest.rewardExp > 0) gamePlayController->experienceController->AddExperience(quest.rewardExp);
    if (quest.rewardItem) {
        gamePlayController->resourcesData->AddResourceAmount(quest.rewardItem->itemName, quest.rewardItemCount);
        gamePlayController->saveController->SaveResources();
    }
    // The old handle is passed in before the new one replaces it, which links the popups: for
    // three quests in a row, the third waits for the second, and the second for the first.
    if (quest.rewardExp > 0 || quest.rewardItem) reward_ = Start(ShowReward(&quest, reward_));
}

/// Quests can end in a row, and each reward gets its own turn in the one popup.
Routine QuestManager::ShowReward(const QuestData_Scriptable* quest, RoutineHandle earlier) {
    co_await earlier;
    const Sprite bonus = quest->rewardItem ? quest->rewardItem->itemSprite : Sprite();
    co_await gamePlayController->ShowTaskCompleteCoroutine(quest->rewardExp > 0, quest->rewardExp, bonus,
                                                           quest->rewardItemCount);
}

// Having no active quest is stored as having finished all of them. A call made while
// `CompleteQuest` has the quest cleared, before the next one starts, would therefore record the
// chain as finished.
void QuestManager::SaveProgress() const {
    SaveSystem::SaveQuestData(QuestSaveData{.currentQuestID = currentQuest ? currentQuest->questID : "",
                                            .currentProgress = currentProgress,
                                            .finishedAll = !currentQuest,
                                            .paidBefore = paidBefore_});
}

void QuestManager::ShowProgress(int progress, int max) const {
    if (questUI) questUI->UpdateUI(currentQuest, progress, max);
}

// False when no quest is active, so callers need no null check of their own first.
bool QuestManager::IsGoal(QuestGoalType type) const {
    return currentQuest && currentQuest->questType == type;
}

}  // namespace tide
