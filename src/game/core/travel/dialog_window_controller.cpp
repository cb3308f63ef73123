/*
 * Drives the panels of one travel dialog and, where it offers a sea battle, the lock on its
 * button. A check opens with WaitingForRequest(true) and closes with WaitingForRequest(false),
 * which hides just the wait panel. One of the two setters then picks what to show, and the action
 * dialog works out its lock afresh whenever it is set.
 */
#include "game/core/travel/dialog_window_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/localization/localization_manager.h"
#include "game/sea/data/fleet.h"
#include "game/sea/data/ship_data.h"

namespace tide {

void DialogWindowController::SignalReady() {
    if (mainAnimator) mainAnimator->SetTrigger("Ready");
}

void DialogWindowController::WaitingForRequest(bool request) {
    SignalReady();
    requestWaitPanel->SetActive(request);
    if (!request) return;
    // The buttons of the last visit must not be there to tap while this one is being checked.
    waitingDialog->SetActive(false);
    actionDialog->SetActive(false);
}

void DialogWindowController::SetActionDialog() {
    SignalReady();
    waitingDialog->SetActive(false);
    actionDialog->SetActive(true);
    RefreshActionButtons();
}

void DialogWindowController::SetWaitingDialog() {
    waitingDialog->SetActive(true);
    actionDialog->SetActive(false);
}

void DialogWindowController::RefreshActionButtons() {
    // Dialogs without the button or the hint have nothing to lock.
    if (!SeaGoButton || !SeaHintText) return;
    const GamePlayController* game = GamePlayController::Find();
    if (!game) Log::Warning("DialogWindowController: GamePlayController с тегом 'GPC' не найден.");
    const std::string reason = game ? WhyNotSeaworthy(*game) : Localized("travel.chooseShip");
    ApplyLock(Trimmed(reason));
}

void DialogWindowController::ApplyLock(std::string_view message) {
    SeaGoButton->interactable = message.empty();
    SeaHintText->text = message;
    SeaHintText->object().SetActive(!message.empty());
}

std::string DialogWindowController::WhyNotSeaworthy(const GamePlayController& game) {
    const ShipPtr ship = game.playerShipsData->GetEquippedShip();
    if (!ship) return Localized("travel.chooseShip");
    std::string reason;
    // Compares with a quarter without dividing: at a maximum of 100, a health of 24 gives 96 and
    // locks, while 25 gives 100 and passes.
    if (ship->currentHealth * 4 < ship->baseShipData->maxHealth) reason += Localized("0151");
    if (!ship->HasCannon()) reason += Localized("0152");
    return reason;
}

}  // namespace tide
