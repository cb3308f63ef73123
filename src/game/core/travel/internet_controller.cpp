/*
 * Reports whether a network is reachable and runs the panel shown when none is. Opening the panel
 * withdraws the travel dialogs and shows a description. A retry swaps that for the loading view
 * and polls until a network turns up, the checks run out or the panel is closed.
 */
#include "game/core/travel/internet_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/net/web.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/sound/sound_manager.h"

namespace tide {
namespace {

constexpr int kRetryChecks = 10;
constexpr float kRetryInterval = 1;

}  // namespace

bool InternetController::CheckTheInternetConnection() const {
    return IsNetworkReachable();
}

void InternetController::OpenNoNetworkPanel() {
    gamePlayController->soundManager->PopUpBubble();
    gamePlayController->DeactivateSceneChangingButton();
    gamePlayController->DeactivateDungeonDialog();
    // A retry left running could close the panel that is being opened here.
    retry_.Stop();
    if (auto* animator = noNetworkDialog->GetInChildren<Animator>(Among::All)) animator->SetEnabled(true);
    noNetworkDialog->SetActive(true);
    ShowRetrying(false);
}

void InternetController::TryToConnect() {
    if (auto* animator = noNetworkDialog->GetInChildren<Animator>(Among::All)) animator->SetEnabled(false);
    retry_.Stop();
    retry_ = Start(CheckRepeatedly());
}

Routine InternetController::CheckRepeatedly() {
    Log::Info("Checking internet");
    ShowRetrying(true);
    co_await WaitSeconds(kRetryInterval);
    // The first check comes after one second and the tenth after about ten; a failed tenth is
    // still followed by a wait, so the description returns after about eleven.
    for (int count = 0; count < kRetryChecks && noNetworkDialog->IsActive(); ++count) {
        Log::Info("Time to chek:{}", count);
        if (CheckTheInternetConnection()) {
            noNetworkDialog->SetActive(false);
            gamePlayController->soundManager->PopUpBubble();
            break;
        }
        co_await WaitSeconds(kRetryInterval);
    }
    ShowRetrying(false);
}

void InternetController::ShowRetrying(bool retrying) {
    descriptionPanel->SetActive(!retrying);
    loadingPanel->SetActive(retrying);
}

}  // namespace tide
