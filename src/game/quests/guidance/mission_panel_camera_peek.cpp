/*
 * Lets the player press a panel to send the camera to the current mission target and back. A
 * repeating check keeps the button and the magnifier in step with whether there is a target, and
 * busy_ blocks a second press during a peek. Visit does the camera work and uses only what it is
 * passed.
 */
#include "game/quests/guidance/mission_panel_camera_peek.h"

#include "engine/ui/button.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/character/player.h"
#include "game/quests/chain/quest_manager.h"
#include "game/quests/guidance/mission_pointer_ui.h"

namespace tide {

void MissionPanelCameraPeek::OnEnable() {
    // Without this, enabling the panel again could leave two checks running.
    availabilityCR_.Stop();
    availabilityCR_ = Start(WatchAvailability(checkInterval));
}

Routine MissionPanelCameraPeek::WatchAvailability(float interval) {
    // Refreshes at once, then after each wait.
    for (;; co_await WaitSeconds(interval)) Refresh();
}

void MissionPanelCameraPeek::Refresh() {
    const bool hasTarget = HasTarget();
    if (magnifierIcon) magnifierIcon->SetActive(hasTarget);
    if (panelButton) panelButton->interactable = hasTarget && !busy_;
}

// The override comes first. A quest manager's answer is final, even null; the pointer is asked
// only without one.
Object* MissionPanelCameraPeek::Target() const {
    if (overrideTarget_) return overrideTarget_;
    if (questManager) return questManager->GetCurrentMissionTarget();
    return missionPointer ? missionPointer->target.Get() : nullptr;
}

void MissionPanelCameraPeek::SetOverrideTarget(Object* target) {
    overrideTarget_ = target;
    Refresh();
}

void MissionPanelCameraPeek::PeekAt(Object* target) {
    if (busy_ || !gpc) return;
    // The target may have gone since the last check, so the button is brought up to date.
    if (!target) return Refresh();
    // The panel may be hidden before the camera is back.
    gpc->Start(Peek(target, holdTime));
}

Routine MissionPanelCameraPeek::Peek(Ref<Object> target, float holdSeconds) {
    busy_ = true;
    Refresh();
    gpc->soundManager->ButtonClick();
    co_await Visit(gpc, target, holdSeconds, lockPlayerControl);
    busy_ = false;
    Refresh();
}

Routine MissionPanelCameraPeek::Visit(Ref<GamePlayController> game, Ref<Object> target, float holdSeconds,
                                      bool lockControl) {
    // Noted before control is taken, because afterwards it would read false in any case.
    const bool tookControl = lockControl && game->player->control();
    if (lockControl) {
        game->player->SetControl(false);
        game->floatingJoystickPanel->SetActive(false);
    }
    co_await game->CameraTransfer(target);
    co_await WaitSeconds(holdSeconds);
    // At sea the camera belongs to the battle.
    if (game->player->object().IsActive()) co_await game->CameraTransfer_ToPlayer();

    // Only ever gives back what it took: an overlapping peek found control already gone, and must not restore that.
    if (tookControl && game->player->alive) game->player->SetControl(true);
    // Unlike control, the joystick is shown again without regard to its earlier state.
    if (lockControl) game->floatingJoystickPanel->SetActive(true);
}

}  // namespace tide
