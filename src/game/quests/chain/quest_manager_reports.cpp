// What the rest of the game reports, and how it counts toward each kind of goal.

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/enum_names.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/item_data.h"
#include "game/core/data/resources_data.h"
#include "game/economy/grid/grid_unlocker.h"
#include "game/quests/chain/quest_manager.h"
#include "game/quests/data/quest_data.h"
#include "game/sea/data/fleet.h"

namespace tide {
namespace {

using enum QuestGoalType;

// Counted in real seconds, between one look at the player's possessions and the next.
constexpr float kInventoryWatchSeconds = 0.5f;

// Whether a report about pickedID counts toward the quest. For collecting and crafting, a
// requiredItem decides alone and targetID is ignored; otherwise an empty targetID accepts every
// id. Kinds that fall to the default, such as BuildStructure or UnlockArea, never advance through
// UpdateProgress and have handlers of their own.
bool Counts(const QuestData_Scriptable& quest, std::string_view pickedID) {
    const bool isTarget = quest.targetID.empty() || pickedID == quest.targetID;
    switch (quest.questType) {
        case CollectResource:
        case CraftItem: return quest.requiredItem ? pickedID == quest.requiredItem->itemName : isTarget;
        case KillEnemies:
            // Only kills forgive a difference in case: a targetID of "Wolf" takes a report of
            // "wolf" here, but would refuse it for ReachLocation.
            return isTarget || EqualsIgnoringCase(quest.targetID, "Any") ||
                   EqualsIgnoringCase(quest.targetID, pickedID);
        case ReachLocation:
        case InteractObject: return isTarget;
        default: return false;
    }
}

bool IsSceneOf(SceneTarget target, std::string_view sceneName) {
    switch (target) {
        case SceneTarget::Dungeon: return Contains(sceneName, "Dungeon");
        case SceneTarget::SeaBattle: return Contains(sceneName, "SeaScenes");
        default: return Contains(sceneName, "EnemyIsland") || Contains(sceneName, "World");
    }
}

}  // namespace

// IsGoal has to be asked first, because Counts is handed the dereferenced currentQuest.
void QuestManager::UpdateProgress(QuestGoalType eventType, std::string_view pickedID, int amount) {
    if (!IsGoal(eventType) || !Counts(*currentQuest, pickedID)) return;
    AddProgress(amount, currentQuest->requiredAmount);
}

// The total is not capped at the requirement: at 4 of 5, an amount of 3 gives 7, which is raised,
// saved and then completes the quest. Listeners therefore hear of the last step before the
// completion.
void QuestManager::AddProgress(int amount, int required) {
    currentProgress += amount;
    OnQuestProgress.Raise(*currentQuest, currentProgress, required);
    // Saved before the quest is completed, since CompleteIfAlreadyMet and ResumeAfterLostWrite
    // compare the count with the requirement to tell that a quest had been fulfilled.
    SaveProgress();
    if (currentProgress >= required) return CompleteQuest();
    ShowProgress(currentProgress, required);
}

void QuestManager::OnEnemyKilled(const std::string& enemyID, const std::string& /*instanceID*/) {
    UpdateProgress(KillEnemies, enemyID, 1);
}

// Needs a current quest with a requiredItem; the callers see to both. Items that are not unique
// are looked up as an amount by name, unique ones are counted one by one by their data record.
int QuestManager::OwnedCount() const {
    const ItemData_Scriptable* wanted = currentQuest->requiredItem;
    if (!wanted->IsUnique()) return gamePlayController->resourcesData->GetResourceAmount(wanted->itemName);
    const auto isWanted = [wanted](const ItemPtr& item) { return item && item->baseItemData == wanted; };
    auto owned = std::ranges::count_if(gamePlayController->inventoryData->itemInstances, isWanted);
    // A cannon leaves the inventory when it is fitted, but is still the player's.
    for (const ShipPtr& ship : gamePlayController->playerShipsData->ownedShips) {
        owned += std::ranges::count_if(ship->equippedCannons, isWanted);
    }
    return static_cast<int>(owned);
}

// Judges by what is owned at this moment and leaves currentProgress alone. With 1 owned of 3 it
// only refreshes the panel. CompleteIfAlreadyMet calls it for the first look, WatchInventory for
// each later change.
void QuestManager::CheckInventoryForQuest() {
    if (!IsGoal(CraftItem) || !currentQuest->requiredItem) return;
    const int owned = OwnedCount();
    const int required = currentQuest->requiredAmount;
    Log::Info("🔍 Проверяем квест: {} нужно {}, есть {}", currentQuest->requiredItem->itemName, required, owned);
    if (owned < required) return ShowProgress(owned, required);
    Log::Info("✅ Квест CraftItem выполнен!");
    CompleteQuest();
}

/// An item can also be bought, found or won, and one that is owned may not be crafted again.
Routine QuestManager::WatchInventory() {
    const QuestData_Scriptable* quest = currentQuest;
    // The wait comes before the condition is tested again, so a quest that changed meanwhile ends
    // the watch before OwnedCount could read the new quest's requiredItem, which may be null.
    for (int seen = OwnedCount(); currentQuest == quest; co_await WaitRealSeconds(kInventoryWatchSeconds)) {
        const int owned = OwnedCount();
        // A loss counts as a change too: going from 2 to 1 brings the panel up to date.
        if (std::exchange(seen, owned) != owned) CheckInventoryForQuest();
    }
}

// A build adds one per report, whatever the level. An upgrade looks at the level alone: with a
// requiredLevel of 3, a report of 2 does nothing, while 3 or 4 completes the quest.
void QuestManager::OnBuildingBuilt(Building_Scriptable& building, int level) {
    if (!currentQuest || currentQuest->requiredBuilding != &building) return;
    if (IsGoal(BuildStructure)) return AddProgress(1, currentQuest->requiredCount);
    if (IsGoal(UpgradeBuilding) && level >= currentQuest->requiredLevel) CompleteQuest();
}

// Leaves the previous unlocker before joining the new one, so that being given the same one twice
// does not double the reports. Null only detaches.
void QuestManager::ListenToGrid(GridUnlocker* unlocker) {
    if (currentGridUnlocker_) {
        currentGridUnlocker_->OnGridProgress.Unsubscribe(this);
        currentGridUnlocker_->OnGridCleaned.Unsubscribe(this);
    }
    currentGridUnlocker_ = unlocker;
    if (!unlocker) return;
    unlocker->OnGridProgress.Subscribe(this, &QuestManager::OnGridProgress);
    unlocker->OnGridCleaned.Subscribe(this, &QuestManager::OnGridCleaned);
}

// The report carries a total, not a step, so it replaces the progress. Reaching max does not end
// the quest here; that is left to OnGridCleaned.
void QuestManager::OnGridProgress(int gridIndex, int cleaned, int max) {
    if (!IsGoal(UnlockArea) || gridIndex != currentQuest->gridIndexToUnlock) return;
    currentProgress = cleaned;
    SaveProgress();
    ShowProgress(cleaned, max);
}

void QuestManager::OnGridCleaned(int gridIndex) {
    if (!IsGoal(UnlockArea)) return;
    const int wanted = currentQuest->gridIndexToUnlock;
    if (gridIndex != wanted) return Log::Info("ℹ Пришёл OnGridCleaned для {}, но активна зона {}", gridIndex, wanted);
    Log::Info("✅ Квест зона {} очищена → завершаем квест", gridIndex);
    CompleteQuest();
}

void QuestManager::OnSceneLoaded(const Scene& scene) {
    Log::Info("🌍 Scene loaded: {}", scene.name);
    // Done before the quest is validated, because validation may arm an area and its reports
    // should find a listener.
    ListenToGrid(FindFirst<GridUnlocker>());
    if (currentQuest) ValidateCurrentQuestState();
    // The goal is asked for afresh: validation may have completed the quest, and currentQuest can
    // by now be the next one or null.
    if (!IsGoal(ChangeScene) || !IsSceneOf(currentQuest->sceneTarget, scene.name)) return;
    Log::Info("✅ Целевая сцена достигнута — завершаем квест смены сцены");
    CompleteQuest();
}

void QuestManager::ReportSceneRunCompleted(SceneTarget target, bool success) {
    OnSceneRunCompleted().Raise(target, success);
    Log::Info("SCENE COMPLETED {}", EnumName(target));
}

// A run must be won to count here, whereas MarkSceneCompleted accepts a lost one when requireWin
// is off.
void QuestManager::OnSceneRunEnded(SceneTarget target, bool success) {
    if (IsGoal(SceneCompleted) && success && target == currentQuest->sceneTarget) CompleteQuest();
}

// The name is remembered whichever quest is active. WasSceneRun later needs its exact spelling,
// though the quest's own comparison ignores case.
void QuestManager::MarkSceneRun(const std::string& sceneName) {
    scenesRun_.insert(sceneName);
    if (IsGoal(ChangeScene) && EqualsIgnoringCase(currentQuest->sceneName, sceneName)) CompleteQuest();
}

void QuestManager::MarkSceneCompleted(const std::string& sceneName, bool success) {
    // A failed run is not recorded, even if it completes the quest below, and it does not erase an
    // earlier success.
    if (success) scenesCompleted_.insert(sceneName);
    if (!IsGoal(SceneCompleted) || !EqualsIgnoringCase(currentQuest->sceneName, sceneName)) return;
    if (success || !currentQuest->requireWin) CompleteQuest();
}

}  // namespace tide
