// Showing the player where his quest is: the mission pointer, and a look at the place.

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/scenes/loading_screen.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/player/character/player.h"
#include "game/player/waves/wave_controller.h"
#include "game/quests/chain/quest_manager.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/guidance/mission_panel_camera_peek.h"
#include "game/quests/guidance/mission_pointer_ui.h"
#include "game/quests/guidance/mission_points.h"

namespace tide {
namespace {

/// A place this near the hero is in the middle of the screen already.
constexpr float kInPlainView = 4;

}  // namespace

Object* QuestManager::GetMissionPointTransform(std::string_view pointID) const {
    if (!missionPointsRegistry || pointID.empty()) return nullptr;
    const auto* point = missionPointsRegistry->GetPoint(pointID);
    return point ? point->target.Get() : nullptr;
}

Object* QuestManager::GetCurrentMissionTarget() const {
    return currentQuest ? GetMissionPointTransform(currentQuest->missionPointID) : nullptr;
}

void QuestManager::TryShowArrowForCurrentQuest() const {
    const QuestData_Scriptable& quest = *currentQuest;
    gamePlayController->FinishMission();
    if (quest.missionPointID.empty()) return;
    if (!missionPointsRegistry) return Log::Info("⚠ MissionPointsRegistry не найден на этой сцене");

    const auto* point = missionPointsRegistry->GetPoint(quest.missionPointID);
    if (!point || !point->target) {
        return Log::Info("ℹ Квест {} активен, но точки {} нет на этой сцене", quest.questName, quest.missionPointID);
    }
    Log::Info("✅ Найдена точка {} → включаем стрелку", point->pointID);
    gamePlayController->SetArrowsPosition(point->target, point->icon ? point->icon : quest.questIcon);
}

bool QuestManager::IsPlayerFree() const {
    const GamePlayController& game = *gamePlayController;
    if (reward_.IsRunning() || MissionPointerUI::ModalWindowsOpen() > 0) return false;
    if (game.scenesController->loadingScreen->object().IsActive() || game.waveController->waveStarted) return false;
    return game.currentScene == CurrentScene::SeaBattle || (game.player->alive && game.player->control());
}

/// The look would be wasted behind the last quest's reward, and dangerous in a wave, so it waits for its moment.
Routine QuestManager::AutoPeekAtCurrentMissionTarget(float holdSeconds) {
    // A lesson points at buttons, and has no use for it.
    if (IsGoal(QuestGoalType::UITutorial)) co_return;
    co_await WaitUntil([this] { return GetCurrentMissionTarget() && IsPlayerFree(); });
    Object* target = GetCurrentMissionTarget();
    if (Distance(target->Position(), gamePlayController->player->object().Position()) < kInPlainView) co_return;

    if (auto* peek = FindFirst<MissionPanelCameraPeek>()) {
        const float ownHoldTime = std::exchange(peek->holdTime, holdSeconds);
        peek->PeekAtMissionTarget();
        peek->holdTime = ownHoldTime;
    } else {
        gamePlayController->Start(MissionPanelCameraPeek::Visit(gamePlayController, target, holdSeconds, true));
    }
}

}  // namespace tide
